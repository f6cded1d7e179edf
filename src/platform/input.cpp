/*
 * Turns events that arrive between frames into state the game can poll. Held state persists, while
 * the down and up flags, typed text, scroll and touch deltas gather until EndFrame resets them, so
 * a press and release within one frame both show. With simulateMouseWithTouches on, the front
 * touch also drives button 0 through MouseMove and MouseButton.
 */
#include "platform/input.hpp"

#include <algorithm>

namespace engine {

void Input::MouseMove(Vec2 position) {
    mouse_ = position;
    mousePresent_ = true;
}

void Input::MouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    mousePresent_ = true;
    auto& b = buttons_[button];
    // The flags mark changes only: a second down while the button is held, or an up without a
    // press, sets neither.
    if (down && !b.held) b.down = true;
    if (!down && b.held) b.up = true;
    b.held = down;
}

void Input::TouchBegin(int finger, Vec2 position) {
    touches_.push_back({finger, position, Vec2(0), TouchPhase::Began});
    // The new touch is already in the list, so a size of 1 means no other touch remains, not even
    // one that ended this frame.
    if (simulateMouseWithTouches && touches_.size() == 1) {
        MouseMove(position);
        MouseButton(0, true);
    }
}

void Input::TouchMove(int finger, Vec2 position) {
    for (auto& t : touches_) {
        if (t.fingerId != finger) continue;
        // Deltas add up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10.
        t.deltaPosition += position - t.position;
        t.position = position;
        // A new touch stays Began for its whole first frame even if it moves, so the game can't
        // miss the start.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        if (simulateMouseWithTouches && &t == &touches_.front()) MouseMove(position);
    }
}

void Input::TouchEnd(int finger, Vec2 position) {
    for (auto& t : touches_) {
        if (t.fingerId != finger) continue;
        t.deltaPosition += position - t.position;
        t.position = position;
        // The touch stays in the list as Ended until EndFrame, which gives the game one frame to
        // see it.
        t.phase = TouchPhase::Ended;
        if (simulateMouseWithTouches && &t == &touches_.front()) {
            MouseMove(position);
            MouseButton(0, false);
        }
    }
}

void Input::KeyChange(Key key, bool down) {
    if (down) {
        // Repeated down events for a held key don't count as new presses.
        if (!keysHeld_.count(key)) keysDown_.insert(key);
        keysHeld_.insert(key);
    } else {
        if (keysHeld_.count(key)) keysUp_.insert(key);
        keysHeld_.erase(key);
    }
}

void Input::TypeText(const std::string& utf8) { typed_ += utf8; }

void Input::Scroll(float amount) { scroll_ += amount; }

bool Input::GetMouseButton(int button) const { return button >= 0 && button <= 2 && buttons_[button].held; }
bool Input::GetMouseButtonDown(int button) const { return button >= 0 && button <= 2 && buttons_[button].down; }
bool Input::GetMouseButtonUp(int button) const { return button >= 0 && button <= 2 && buttons_[button].up; }

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::anythingHeld() const {
    const bool button = std::any_of(std::begin(buttons_), std::end(buttons_), [](const ButtonState& b) { return b.held; });
    return button || !touches_.empty() || !keysHeld_.empty();
}

void Input::EndFrame() {
    for (auto& b : buttons_) b.down = b.up = false;
    keysDown_.clear();
    keysUp_.clear();
    typed_.clear();
    scroll_ = 0;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                   touches_.end());
    for (auto& t : touches_) {
        t.deltaPosition = Vec2(0);
        t.phase = TouchPhase::Stationary;
    }
}

}  // namespace engine

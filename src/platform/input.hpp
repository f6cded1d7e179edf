#pragma once
// The input model: touches, mouse buttons and position, keys. A backend (the
// window or a test) feeds events between frames; the engine rolls the
// per-frame flags once each frame ends. Positions are screen pixels with the
// origin at the bottom left.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads, by the names a keyboard backend maps to.
enum class Key {
    Space, Q, W, P, C, Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, Shift,
    Alpha1, Alpha2, Alpha3, Alpha4,  // the digit keys, on the main block or the keypad
    Other
};

class Input {
public:
    // Fed by a backend.
    void MouseMove(Vec2 position);
    void MouseButton(int button, bool down);
    void TouchBegin(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchEnd(int finger, Vec2 position);
    void KeyChange(Key key, bool down);
    void TypeText(const std::string& utf8);
    void Scroll(float amount);

    // Read by the game.
    Vec2 mousePosition() const { return mouse_; }
    // A mouse has reported a position or a button; until then there is no pointer to hover with.
    bool mousePresent() const { return mousePresent_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;
    bool GetKey(Key key) const { return keysHeld_.count(key) != 0; }
    bool GetKeyDown(Key key) const { return keysDown_.count(key) != 0; }
    bool GetKeyUp(Key key) const { return keysUp_.count(key) != 0; }
    const std::string& typedText() const { return typed_; }
    float scrollDelta() const { return scroll_; }
    bool anyPointerHeld() const { return GetMouseButton(0) || touchCount() > 0; }
    // Any mouse button, touch or key down.
    bool anythingHeld() const;

    // Touches also appear as the primary mouse button (an option games turn on).
    bool simulateMouseWithTouches = false;

    // Called by the engine after every frame.
    void EndFrame();

private:
    bool mousePresent_ = false;
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    Vec2 mouse_{0};
    ButtonState buttons_[3];
    std::vector<Touch> touches_;
    std::unordered_set<Key> keysHeld_, keysDown_, keysUp_;
    std::string typed_;
    float scroll_ = 0;
};

}  // namespace engine

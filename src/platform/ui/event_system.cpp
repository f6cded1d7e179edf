/*
 * Turns the frame's mouse, touch and wheel input into handler calls on UI objects. BeforeUpdate
 * runs each pointer through ProcessPointer, which raycasts, updates the hover chain, then runs
 * press, drag and release in that order, so a tap that begins and ends within one frame still gets
 * the full sequence. What a press found is kept in the pointer's event data until Release clears
 * it. Handlers may destroy objects, so targets are held in Ref and read again after calls. The
 * selection is shared by all pointers.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/event_dispatch.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/ui_tree.hpp"

namespace engine {

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<GameObject*> hits;
    // Nodes come in draw order, bottom first, so the list is reversed at the end to put the
    // top-most first. A return inside the lambda skips just this node.
    VisitUiTrees(Engine::Current(), [&](const UiNode& node) {
        if (!node.group.blocksRaycasts || (node.clip && !node.clip->Contains(screenPoint))) return;
        const RectTransform* rect = node.object->transform().rect();
        if (!rect) return;
        for (const Graphic* graphic : node.object->GetComponents<Graphic>()) {
            if (graphic->enabled() && graphic->raycastTarget) {
                // A rectangle scaled to nothing on an axis has determinant 0 and no inverse, so it
                // can't be hit. A scale of 0.5 on both axes gives 0.25 and passes.
                if (std::abs(glm::determinant(glm::mat2(node.localToWorld))) < 1e-12f) return;
                const Vec2 local(glm::inverse(node.localToWorld) * Vec4(screenPoint, 0, 1));
                if (rect->rect().Contains(local)) hits.push_back(node.object);
                // One hit per object, however many graphics it carries.
                return;
            }
        }
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
    const Input& input = Engine::Current().input();
    if (!RaycastAll(input.mousePosition()).empty()) return true;
    for (int i = 0; i < input.touchCount(); ++i) {
        if (!RaycastAll(input.GetTouch(i).position).empty()) return true;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const Input& input = Engine::Current().input();
    if (pointerId == kMousePointerId) return !RaycastAll(input.mousePosition()).empty();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        // The first touch with this id decides; an id that matches no current touch falls through
        // to false.
        if (touch.fingerId == pointerId) return !RaycastAll(touch.position).empty();
    }
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // While the handlers below run, a nested call is ignored, so a handler can't change the
    // selection from OnSelect or OnDeselect. Both already see the new selection, as selected_ is
    // set before they are called.
    if (selecting_ || selected_.get() == object) return;
    selecting_ = true;
    GameObject* previous = selected_.get();
    selected_ = object;
    ExecuteOn<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::BeforeUpdate() {
    const Input& input = Engine::Current().input();
    ProcessPointer(pointers_[kMousePointerId], input.mousePosition(), input.GetMouseButtonDown(0),
                   input.GetMouseButtonUp(0), input.mousePresent());
    // When touches move the mouse, the mouse pointer above already carries them; handling fingers
    // too would deliver a press twice.
    if (!input.simulateMouseWithTouches) {
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch touch = input.GetTouch(i);
            const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            // A finger first seen already lifted began and ended since the last frame: a quick tap.
            const bool began = touch.phase == TouchPhase::Began || !pointers_.count(touch.fingerId);
            // This lookup creates the entry, so it has to follow the count() test that detects a
            // new finger.
            Pointer& pointer = pointers_[touch.fingerId];
            pointer.data.pointerId = touch.fingerId;
            ProcessPointer(pointer, touch.position, began, ended, !ended);
        }
    }
    // Fingers that are gone keep no state (their release was handled above).
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool finger = it->first != kMousePointerId;
        // A resting finger stays because it is still pressing, even over empty space. The mouse
        // entry is never erased.
        it = finger && !it->second.pressing && it->second.hovered.empty() ? pointers_.erase(it) : std::next(it);
    }
    ProcessScroll(input);
}

void EventSystem::ProcessPointer(Pointer& pointer, Vec2 position, bool pressed, bool released, bool hovers) {
    PointerEventData& data = pointer.data;
    // A pointer that rests over an unchanged screen hits what it hit before.
    const std::uint64_t revision = Engine::Current().structureRevision();
    // Compares with the previous pass, so it must come before the fields below are overwritten. A
    // held pointer is never idle: drags are reported each frame even without movement.
    const bool idle = !pressed && !released && !pointer.pressing && position == data.position &&
                      revision == pointer.revision && hovers == pointer.hovering;
    pointer.revision = revision;
    pointer.hovering = hovers;
    // Updated on idle frames too, so a move from x 100 to 104 gives 4 and the next still frame
    // gives 0.
    data.delta = position - data.position;
    data.position = position;
    if (idle) return;
    // A pointer that hovers nowhere and presses nothing hits nothing: no need to look.
    if (!hovers && !pressed && !released && !pointer.pressing) {
        data.pointerEnter = nullptr;
        UpdateHover(pointer, nullptr);
        return;
    }
    const auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    data.pointerEnter = hit;
    // A quick tap has hovers false but pressed true, so it still enters its target before the
    // press and leaves it after the release. A finger that merely lifts gets its exits here,
    // before the pointer-up.
    UpdateHover(pointer, hovers || pressed ? hit : nullptr);
    if (pressed) Press(pointer, hit);
    if (pointer.pressing) Drag(pointer);
    if (released && pointer.pressing) Release(pointer, hit);
    if (!hovers) UpdateHover(pointer, nullptr);
}

void EventSystem::Press(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    pointer.pressing = true;
    data.pressPosition = data.position;
    // The jump from the pointer's last known position to the press is not movement.
    data.delta = Vec2(0);
    data.eligibleForClick = true;
    data.dragging = false;
    data.rawPointerPress = hit;

    // A press away from the selection clears it; a selectable selects itself when pressed.
    Ref<GameObject> hitRef(hit);
    // Pressing a child of the selected object finds that object again and keeps the selection. The
    // deselect handler may destroy the hit, hence the second read through hitRef.
    if (FindHandlerObject<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
    hit = hitRef.get();

    GameObject* press = ExecuteUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!press) press = FindHandlerObject<IPointerClickHandler>(hitRef.get());
    data.pointerPress = press;
    data.pointerDrag = FindHandlerObject<IDragHandler>(hitRef.get());
    ExecuteOn<IInitializePotentialDragHandler>(data.pointerDrag.get(),
                                               [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        // The scale never lowers the threshold: 10 pixels become 20 at a dpiScale of 2 but stay 10
        // at 0.5. Moving exactly the threshold starts the drag.
        const float threshold = pixelDragThreshold * std::max(Engine::Current().screen().dpiScale, 1.0f);
        if (glm::length(data.position - data.pressPosition) < threshold) return;
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // The drag takes over: the pressed object lets go and will not be clicked.
        if (data.pointerPress.get() != drag) {
            ExecuteOn<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    // Read again because OnBeginDrag may have destroyed the target. The first OnDrag follows in
    // the same frame.
    ExecuteOn<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    Ref<GameObject> hitRef(hit);
    GameObject* press = data.pointerPress.get();
    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hitRef.get());
    // The second test fails if OnPointerUp destroyed the pressed object or changed pointerPress.
    if (press && data.pointerPress.get() == press && press == clickTarget && data.eligibleForClick) {
        ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) ExecuteOn<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared last, so the up, click and end-drag handlers still see the state of the press.
    pointer.pressing = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(Pointer& pointer, GameObject* target) {
    std::vector<GameObject*> chain;
    // The target and all its parents count as hovered. Moving from one button to its sibling exits
    // the first and enters the second, while their shared panel gets neither call.
    for (GameObject* o = target; o; o = o->parent()) chain.push_back(o);
    const std::vector<Ref<GameObject>> previous = std::move(pointer.hovered);
    pointer.hovered.assign(chain.begin(), chain.end());
    for (const auto& ref : previous) {
        GameObject* o = ref.get();
        if (o && std::find(chain.begin(), chain.end(), o) == chain.end()) {
            ExecuteOn<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
        }
    }
    for (GameObject* o : chain) {
        const bool entered = std::none_of(previous.begin(), previous.end(), [&](const Ref<GameObject>& r) { return r.get() == o; });
        if (entered) ExecuteOn<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
    }
}

void EventSystem::ProcessScroll(const Input& input) {
    if (input.scrollDelta() == 0) return;
    Pointer& mouse = pointers_[kMousePointerId];
    mouse.data.scrollDelta = {0, input.scrollDelta()};
    const auto hits = RaycastAll(input.mousePosition());
    if (!hits.empty()) ExecuteUpwards<IScrollHandler>(hits.front(), [&](IScrollHandler& h) { h.OnScroll(mouse.data); });
    // The event data outlives the frame, so later mouse events must not carry this scroll.
    mouse.data.scrollDelta = Vec2(0);
}

}  // namespace engine

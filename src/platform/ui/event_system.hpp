#pragma once
// Routes the pointer to the UI, once per frame before Update.
//
// Every active graphic with raycastTarget on a live canvas can be hit
// (not below a canvas group that lets raycasts through, not outside the clip
// of a rect mask above it); the top-most in draw order takes the pointer.
// Pointers are the mouse and, unless touches already move the mouse, every
// finger. A press goes to the first pointer-down handler up from the hit
// object (or the first click handler); the release goes to the same object,
// and is a click when the pointer is released over that object. A press on
// something inside a drag handler (a scroll view) becomes a drag once the
// pointer has moved pixelDragThreshold pixels; the pressed object then gets
// its pointer-up at once and no click. The wheel goes to the scroll handler
// under the mouse.

#include <map>
#include <vector>

#include "platform/engine.hpp"
#include "platform/ui/pointer_event_data.hpp"

namespace engine {

class EventSystem final : public FrameSystem {
public:
    // The current engine's event system, or null before InstallUi.
    static EventSystem* current();

    float pixelDragThreshold = 10;

    void BeforeUpdate() override;

    // Every raycast target under a screen point, top-most first.
    std::vector<GameObject*> RaycastAll(Vec2 screenPoint) const;
    // The mouse or a finger is over a raycast target.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

private:
    struct Pointer {
        PointerEventData data;
        bool pressing = false;
        std::vector<Ref<GameObject>> hovered;
        // What the last pass saw: the tree's revision and whether the pointer hovered.
        std::uint64_t revision = ~std::uint64_t(0);
        bool hovering = false;
    };

    void ProcessPointer(Pointer& pointer, Vec2 position, bool pressed, bool released, bool hovers);
    void Press(Pointer& pointer, GameObject* hit);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, GameObject* hit);
    void UpdateHover(Pointer& pointer, GameObject* target);
    void ProcessScroll(const Input& input);

    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine

#pragma once
// A scroll view: drags and the mouse wheel move its content within the
// viewport (the scroll view's own rectangle when no viewport is set).
// Elastic lets the content overshoot and springs it back; Clamped stops it
// at the edges. After a drag the content glides on with its velocity,
// slowing by decelerationRate per second. Time is real time, so a paused
// game still scrolls. The content is meant to be a child of the viewport
// (its anchored position moves in the viewport's units).

#include "platform/event.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to bring the content back
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;  // canvas pixels per wheel step
    Vec2 velocity{0};              // canvas pixels per second
    Event<Vec2> onValueChanged;    // the normalised position, after every move

    void StopMovement() { velocity = Vec2(0); }
    bool isDragging() const { return dragging_; }
    // 1 shows the top of the content, 0 its bottom (and 0 left, 1 right).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }

    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneContext& context) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    struct Bounds {
        Vec2 min{0}, max{0};
        Vec2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    // The view and the content in the view's space; content smaller than the view counts as the view's size.
    bool UpdateBounds(Bounds& view, Bounds& contentBounds) const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis) const;
    bool LocalCursor(Vec2 screen, Vec2& local) const;

    bool dragging_ = false;
    Vec2 pointerStartLocalCursor_{0};
    Vec2 contentStartPosition_{0};
    Vec2 previousPosition_{0};
    bool hasPrevious_ = false;
};

}  // namespace engine

#pragma once
// Layout rectangle of a UI object: anchors in the parent's rectangle, a pivot,
// an anchored position and a size delta. UI world space is screen pixels
// (origin bottom left), so world positions of UI objects are screen points.
// Every setter returns at once when the value is unchanged; otherwise it
// tells the layouts that depend on the rectangle (see layout_system.hpp).

#include <array>
#include <cstdint>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/transform.hpp"

namespace engine {

struct Rect {
    Vec2 min{0};
    Vec2 size{0};
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

// The sizes an object asks of a layout along one axis (see layout_sizes.hpp).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    bool operator==(const LayoutSizes&) const = default;
};

class RectTransform : public Behaviour<RectTransform>, public PlanarPosition {
public:
    RectTransform() = default;
    // A copy takes the geometry, not the layout bookkeeping of the original.
    RectTransform(const RectTransform& other);
    ~RectTransform() override;
    void Attached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceInTreeChanged(GameObject* previousParent) override;

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);

    // The rectangle in this object's local space (pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size; }
    RectTransform* parentRect() const;
    // Position of the pivot in the parent's local space.
    Vec2 LocalPositionXY() const override;
    void SetLocalPositionXY(Vec2 position) override;
    // Sets the size along one axis by changing sizeDelta (as the anchors allow).
    void SetSize(Vec2 size);
    // Stretches to fill the parent with the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors and pivot together (e.g. top-centre: anchor (0.5, 1), pivot (0.5, 1)).
    void SetAnchor(Vec2 anchor, Vec2 pivotPoint);

    // Corners in world (screen) space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    Rect WorldRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Converts a screen point to this rectangle's local space; false when the transform is degenerate.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;

private:
    friend class LayoutSystem;
    friend LayoutSizes GetLayoutSizes(const RectTransform& rect, int axis);

    Rect ParentRectLocal() const;
    void SizeChanged();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100, 100};

    // Bookkeeping of the layout system: the flush in which this rectangle was
    // last marked (marks stop climbing at a rectangle already marked in the
    // current one) and the sizes its layout last read from it, per axis.
    std::uint64_t markedInFlush_ = 0;
    std::uint64_t sizeCheckInFlush_ = 0;
    mutable std::array<LayoutSizes, 2> laidOutSizes_{};
    mutable std::array<bool, 2> hasLaidOutSizes_{};
};

// The rectangle of a component's object (null for an object without one, or a detached component).
RectTransform* RectOf(const Component& component);

}  // namespace engine

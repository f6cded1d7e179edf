#pragma once
// Layout rectangle of a UI object: anchors in the parent's rectangle, a pivot,
// an anchored position and a size delta. UI world space is screen pixels
// (origin bottom left), so world positions of UI objects are screen points.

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

class RectTransform : public Behaviour<RectTransform>, public PlanarPosition {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100, 100};

    ~RectTransform() override;
    void Attached() override;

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
    Rect ParentRectLocal() const;
};

}  // namespace engine

#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/game_object.hpp"

namespace engine {

RectTransform::~RectTransform() {
    if (gameObject() && gameObject()->transform().rect() == this) gameObject()->transform().AttachRect(nullptr, nullptr);
}

void RectTransform::Attached() {
    // The copy of a UI object keeps its old local x/y as the anchored position.
    gameObject()->transform().AttachRect(this, this);
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform().rect() : nullptr;
}

Rect RectTransform::ParentRectLocal() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRectLocal();
    const Vec2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    return {-pivot * size, size};
}

Vec2 RectTransform::LocalPositionXY() const {
    const Rect parent = ParentRectLocal();
    const Vec2 aMin = parent.min + anchorMin * parent.size;
    const Vec2 aMax = parent.min + anchorMax * parent.size;
    return aMin + (aMax - aMin) * pivot + anchoredPosition;
}

void RectTransform::SetLocalPositionXY(Vec2 position) {
    const Rect parent = ParentRectLocal();
    const Vec2 aMin = parent.min + anchorMin * parent.size;
    const Vec2 aMax = parent.min + anchorMax * parent.size;
    anchoredPosition = position - (aMin + (aMax - aMin) * pivot);
}

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentRectLocal();
    sizeDelta = size - (anchorMax - anchorMin) * parent.size;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::SetAnchor(Vec2 anchor, Vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    const Rect r = rect();
    const Mat4 m = gameObject()->transform().LocalToWorld();
    const Vec2 pts[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vec3(m * Vec4(pts[i], 0, 1));
}

Rect RectTransform::WorldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 lo(c[0]), hi(c[0]);
    for (auto& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return {lo, hi - lo};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    const Mat4 m = gameObject()->transform().LocalToWorld();
    if (std::abs(glm::determinant(glm::mat2(m))) < 1e-12f) return false;
    local = Vec2(glm::inverse(m) * Vec4(screen, 0, 1));
    return true;
}

}  // namespace engine

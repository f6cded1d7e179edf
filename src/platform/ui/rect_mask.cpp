/*
 * Takes a mask's clip area from its object's screen bounds and overlaps two such areas, with a
 * negative overlap raised to zero.
 */
#include "platform/ui/rect_mask.hpp"

#include "platform/game_object.hpp"

namespace engine {

Rect RectMask2D::ClipRect() const {
    const RectTransform* rect = gameObject()->transform().rect();
    return rect ? rect->WorldRect() : Rect{};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min, b.min);
    const Vec2 hi = glm::min(a.max(), b.max());
    return {lo, glm::max(hi - lo, Vec2(0))};
}

}  // namespace engine

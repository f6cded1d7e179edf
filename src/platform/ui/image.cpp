#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = gameObject() ? gameObject()->transform().rect() : nullptr;
    if (!sprite || !rect) return;
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->nativeSize();
}

Rect Image::DrawRect() const {
    const RectTransform* rt = gameObject() ? gameObject()->transform().rect() : nullptr;
    const Rect full = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite || type == ImageType::Sliced) return full;
    const Vec2 native = sprite->nativeSize();
    if (native.x <= 0 || native.y <= 0 || full.size.x <= 0 || full.size.y <= 0) return full;
    const float scale = std::min(full.size.x / native.x, full.size.y / native.y);
    const Vec2 size = native * scale;
    // Shrinks towards the pivot, as the rectangle grows from it.
    const Vec2 pivot = rt->pivot;
    return {full.min + (full.size - size) * pivot, size};
}

}  // namespace engine

/*
 * Holds what an image shows and works out where it is drawn. Setters act only on a real change:
 * those that affect the size a layout reads also mark the layout, while the rest ask only for a
 * redraw. Nothing is drawn here.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {

// An image without a rect transform still triggers the redraw but has no layout to mark.
void Image::SizesChanged() {
    DrawRevision::Bump();
    if (RectTransform* rect = RectOf(*this)) LayoutSystem::MarkSizesChanged(*rect);
}

void Image::SetSprite(SpritePtr sprite) {
    if (SetIfChanged(sprite_, std::move(sprite))) SizesChanged();
}

void Image::SetType(ImageType type) {
    if (SetIfChanged(type_, type)) SizesChanged();
}

void Image::SetFillMethod(FillMethod method) {
    if (SetIfChanged(fillMethod_, method)) DrawRevision::Bump();
}

void Image::SetFillOrigin(int origin) {
    if (SetIfChanged(fillOrigin_, origin)) DrawRevision::Bump();
}

void Image::SetFillClockwise(bool clockwise) {
    if (SetIfChanged(fillClockwise_, clockwise)) DrawRevision::Bump();
}

void Image::SetPreserveAspect(bool preserve) {
    if (SetIfChanged(preserveAspect_, preserve)) DrawRevision::Bump();
}

void Image::SetTexture(RenderTexturePtr texture) {
    if (SetIfChanged(texture_, std::move(texture))) DrawRevision::Bump();
}

void Image::SetCornerRadius(float radius) {
    if (SetIfChanged(cornerRadius_, radius)) DrawRevision::Bump();
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because clamp would pass it through unchanged.
    if (SetIfChanged(fillAmount_, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f))) DrawRevision::Bump();
}

void Image::SetNativeSize() {
    RectTransform* rect = gameObject() ? gameObject()->transform().rect() : nullptr;
    if (!sprite_ || !rect) return;
    // Both anchors must meet in one point so that the size delta alone sets the size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(sprite_->nativeSize());
}

Rect Image::DrawRect() const {
    const RectTransform* rt = gameObject() ? gameObject()->transform().rect() : nullptr;
    const Rect full = rt ? rt->rect() : Rect{};
    // Sliced images fill the whole rectangle even with preserveAspect set.
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return full;
    const Vec2 native = sprite_->nativeSize();
    if (native.x <= 0 || native.y <= 0 || full.size.x <= 0 || full.size.y <= 0) return full;
    // The smaller ratio keeps the whole sprite inside. A 50x50 sprite in a 200x100 rectangle gets
    // min(4, 2) = 2, so 100x100; a pivot of 0.5 puts it 50 in from the left.
    const float scale = std::min(full.size.x / native.x, full.size.y / native.y);
    const Vec2 size = native * scale;
    // Shrinks towards the pivot, as the rectangle grows from it.
    const Vec2 pivot = rt->pivot();
    return {full.min + (full.size - size) * pivot, size};
}

}  // namespace engine

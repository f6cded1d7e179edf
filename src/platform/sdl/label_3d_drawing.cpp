#include "platform/sdl/label_3d_drawing.hpp"

#include <algorithm>

#include "platform/ui/rich_text.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine::sdl {
namespace {

// Pixels per em the text is drawn at; sharp enough for labels a camera comes close to.
constexpr float kRasterPixelsPerEm = 64;
// The layout box is far larger than any label, so nothing wraps or is cut.
constexpr float kLayoutSide = 100000;

TextAnchor LineAlignment(TextMeshAlignment alignment) {
    switch (alignment) {
        case TextMeshAlignment::Center: return TextAnchor::UpperCenter;
        case TextMeshAlignment::Right: return TextAnchor::UpperRight;
        case TextMeshAlignment::Left: break;
    }
    return TextAnchor::UpperLeft;
}

// Where the text block's left edge lies in the layout box for the alignment.
float BlockLeft(TextMeshAlignment alignment, float width) {
    switch (alignment) {
        case TextMeshAlignment::Center: return -width * 0.5f;
        case TextMeshAlignment::Right: return kLayoutSide * 0.5f - width;
        case TextMeshAlignment::Left: break;
    }
    return -kLayoutSide * 0.5f;
}

// Where the widest line starts within a box of the given width.
float BlockOffset(TextMeshAlignment alignment, float boxWidth, float width) {
    switch (alignment) {
        case TextMeshAlignment::Center: return (boxWidth - width) * 0.5f;
        case TextMeshAlignment::Right: return boxWidth - width;
        case TextMeshAlignment::Left: break;
    }
    return 0;
}

}  // namespace

const Label3DDrawer::Laid& Label3DDrawer::LayoutOf(const TextMesh3D& label) {
    // A new entry's empty text never matches: empty labels are not drawn.
    Laid& laid = laid_[&label];
    laid.used = true;
    const bool same = laid.text == label.text && laid.richText == label.richText && laid.alignment == label.alignment &&
                      laid.color == label.color && laid.fontSize == label.fontSize && laid.maxWidth == label.maxWidth &&
                      laid.minFontSize == label.minFontSize;
    if (same) return laid;
    TextSettings settings;
    settings.rect = Rect{Vec2(-kLayoutSide * 0.5f), Vec2(kLayoutSide)};
    settings.fontSize = kRasterPixelsPerEm;
    settings.alignment = LineAlignment(label.alignment);
    settings.wrap = false;
    settings.color = label.color;
    const auto spans = label.richText ? ParseRichText(label.text) : PlainTextSpans(label.text);
    TextLayout layout = LayOutText(spans, settings, TextMetrics::Current());
    const TextMeshFit fit = FitTextMesh(label, layout.extent.x / kRasterPixelsPerEm);
    const float worldPerUnit = fit.fontSize / kRasterPixelsPerEm;
    if (fit.wrapWidth > 0) {
        // Wrapped in a box as wide as the limit, centred like the lines themselves.
        const float boxWidth = fit.wrapWidth / worldPerUnit;
        settings.rect = Rect{Vec2(-boxWidth * 0.5f, -kLayoutSide * 0.5f), Vec2(boxWidth, kLayoutSide)};
        settings.wrap = true;
        layout = LayOutText(spans, settings, TextMetrics::Current());
    }
    const float left = fit.wrapWidth > 0 ? settings.rect.min.x + BlockOffset(label.alignment, settings.rect.size.x,
                                                                              layout.extent.x)
                                         : BlockLeft(label.alignment, layout.extent.x);
    const float top = kLayoutSide * 0.5f;
    laid.blockMin = {left, top - layout.extent.y};
    laid.blockMax = {left + layout.extent.x, top};
    laid.worldPerUnit = worldPerUnit;
    laid.layout = std::move(layout);
    laid.text = label.text;
    laid.richText = label.richText;
    laid.alignment = label.alignment;
    laid.color = label.color;
    laid.fontSize = label.fontSize;
    laid.maxWidth = label.maxWidth;
    laid.minFontSize = label.minFontSize;
    return laid;
}

void Label3DDrawer::ReleaseUnused() {
    std::erase_if(laid_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [label, laid] : laid_) laid.used = false;
}

// The point of the text block that sits at the object, by the label's anchor.
Vec2 Label3DDrawer::AnchorPoint(const TextMesh3D& label, const Laid& laid) {
    const auto anchor = static_cast<int>(label.anchor);
    const Vec2 size = laid.blockMax - laid.blockMin;
    return {laid.blockMin.x + size.x * static_cast<float>(anchor % 3) * 0.5f,
            laid.blockMax.y - size.y * static_cast<float>(anchor / 3) * 0.5f};
}

std::optional<Bounds> Label3DDrawer::LocalBounds(const TextMesh3D& label) {
    if (label.text.empty() || label.fontSize <= 0) return std::nullopt;
    const Laid& laid = LayoutOf(label);
    const Vec2 anchorPoint = AnchorPoint(label, laid);
    // Glyphs may reach a little past the block (accents, descenders).
    const Vec2 overhang(0.25f * kRasterPixelsPerEm);
    const Vec2 min = (laid.blockMin - overhang - anchorPoint) * laid.worldPerUnit;
    const Vec2 max = (laid.blockMax + overhang - anchorPoint) * laid.worldPerUnit;
    return Bounds{Vec3(min, 0), Vec3(max, 0)};
}

void Label3DDrawer::Add(BillboardBatch& batch, const TextMesh3D& label, TextRasterizer& rasterizer) {
    if (label.text.empty() || label.fontSize <= 0) return;
    const Laid& laid = LayoutOf(label);
    const Vec2 anchorPoint = AnchorPoint(label, laid);
    const float worldPerUnit = laid.worldPerUnit;
    const Mat4 toWorld = label.transform().LocalToWorld();
    auto place = [&](float x, float y) {
        return Vec3(toWorld * Vec4((x - anchorPoint.x) * worldPerUnit, (y - anchorPoint.y) * worldPerUnit, 0, 1));
    };
    TextQuads(laid.layout, rasterizer, 1.0f, quads_);
    for (const GlyphQuad& quad : quads_) {
        const Rgba8 color = Rgba8::From(quad.color);
        batch.SetTexture(quad.slot.texture);
        batch.AddQuad({place(quad.min.x, quad.min.y), {quad.slot.uvMin.x, quad.slot.uvMax.y}, color},
                      {place(quad.min.x, quad.max.y), {quad.slot.uvMin.x, quad.slot.uvMin.y}, color},
                      {place(quad.max.x, quad.max.y), {quad.slot.uvMax.x, quad.slot.uvMin.y}, color},
                      {place(quad.max.x, quad.min.y), {quad.slot.uvMax.x, quad.slot.uvMax.y}, color});
    }
}

}  // namespace engine::sdl

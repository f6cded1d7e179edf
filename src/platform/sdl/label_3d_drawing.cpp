#include "platform/sdl/label_3d_drawing.hpp"

#include "platform/sdl/text_quads.hpp"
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

void AddLabel3D(BillboardBatch& batch, const TextMesh3D& label, TextRasterizer& rasterizer) {
    if (label.text.empty() || label.fontSize <= 0) return;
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

    const auto anchor = static_cast<int>(label.anchor);
    const float left = fit.wrapWidth > 0 ? settings.rect.min.x + BlockOffset(label.alignment, settings.rect.size.x,
                                                                              layout.extent.x)
                                         : BlockLeft(label.alignment, layout.extent.x);
    const float top = kLayoutSide * 0.5f;
    const Vec2 anchorPoint(left + layout.extent.x * static_cast<float>(anchor % 3) * 0.5f,
                           top - layout.extent.y * static_cast<float>(anchor / 3) * 0.5f);
    const Mat4 toWorld = label.transform().LocalToWorld();
    auto place = [&](float x, float y) {
        return Vec3(toWorld * Vec4((x - anchorPoint.x) * worldPerUnit, (y - anchorPoint.y) * worldPerUnit, 0, 1));
    };
    for (const GlyphQuad& quad : TextQuads(layout, rasterizer, 1.0f)) {
        const Rgba8 color = Rgba8::From(quad.color);
        batch.SetTexture(quad.slot.texture);
        batch.AddQuad({place(quad.min.x, quad.min.y), {quad.slot.uvMin.x, quad.slot.uvMax.y}, color},
                      {place(quad.min.x, quad.max.y), {quad.slot.uvMin.x, quad.slot.uvMin.y}, color},
                      {place(quad.max.x, quad.max.y), {quad.slot.uvMax.x, quad.slot.uvMin.y}, color},
                      {place(quad.max.x, quad.min.y), {quad.slot.uvMax.x, quad.slot.uvMax.y}, color});
    }
}

}  // namespace engine::sdl

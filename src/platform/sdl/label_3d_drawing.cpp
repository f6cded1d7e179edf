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

}  // namespace


const TextLayout& Label3DDrawer::LayoutOf(const TextMesh3D& label) {
    // A new entry's empty text never matches: empty labels are not drawn.
    Laid& laid = laid_[&label];
    laid.used = true;
    const bool same = laid.text == label.text && laid.richText == label.richText && laid.alignment == label.alignment &&
                      laid.color == label.color;
    if (same) return laid.layout;
    TextSettings settings;
    settings.rect = Rect{Vec2(-kLayoutSide * 0.5f), Vec2(kLayoutSide)};
    settings.fontSize = kRasterPixelsPerEm;
    settings.alignment = LineAlignment(label.alignment);
    settings.wrap = false;
    settings.color = label.color;
    const auto spans = label.richText ? ParseRichText(label.text) : PlainTextSpans(label.text);
    laid.layout = LayOutText(spans, settings, TextMetrics::Current());
    laid.text = label.text;
    laid.richText = label.richText;
    laid.alignment = label.alignment;
    laid.color = label.color;
    return laid.layout;
}

void Label3DDrawer::ReleaseUnused() {
    std::erase_if(laid_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [label, laid] : laid_) laid.used = false;
}

namespace {

// Where the layout's block lies in the layout box.
struct Block {
    Vec2 min, max;
};

Block BlockOf(const TextMesh3D& label, const TextLayout& layout) {
    const float left = BlockLeft(label.alignment, layout.extent.x);
    const float top = kLayoutSide * 0.5f;
    return {{left, top - layout.extent.y}, {left + layout.extent.x, top}};
}

// The point of the block that sits at the object, by the label's anchor.
Vec2 AnchorPoint(const TextMesh3D& label, const Block& block) {
    const auto anchor = static_cast<int>(label.anchor);
    const Vec2 size = block.max - block.min;
    return {block.min.x + size.x * static_cast<float>(anchor % 3) * 0.5f,
            block.max.y - size.y * static_cast<float>(anchor / 3) * 0.5f};
}

}  // namespace

std::optional<Bounds> Label3DDrawer::LocalBounds(const TextMesh3D& label) {
    if (label.text.empty() || label.fontSize <= 0) return std::nullopt;
    const TextLayout& layout = LayoutOf(label);
    const Block block = BlockOf(label, layout);
    const Vec2 anchorPoint = AnchorPoint(label, block);
    // Glyphs may reach a little past the block (accents, descenders).
    const Vec2 overhang(0.25f * kRasterPixelsPerEm);
    const float worldPerUnit = label.fontSize / kRasterPixelsPerEm;
    const Vec2 min = (block.min - overhang - anchorPoint) * worldPerUnit;
    const Vec2 max = (block.max + overhang - anchorPoint) * worldPerUnit;
    return Bounds{Vec3(min, 0), Vec3(max, 0)};
}

void Label3DDrawer::Add(BillboardBatch& batch, const TextMesh3D& label, TextRasterizer& rasterizer) {
    if (label.text.empty() || label.fontSize <= 0) return;
    const TextLayout& layout = LayoutOf(label);
    const Vec2 anchorPoint = AnchorPoint(label, BlockOf(label, layout));
    const float worldPerUnit = label.fontSize / kRasterPixelsPerEm;
    const Mat4 toWorld = label.transform().LocalToWorld();
    auto place = [&](float x, float y) {
        return Vec3(toWorld * Vec4((x - anchorPoint.x) * worldPerUnit, (y - anchorPoint.y) * worldPerUnit, 0, 1));
    };
    TextQuads(layout, rasterizer, 1.0f, quads_);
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

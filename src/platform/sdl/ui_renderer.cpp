#include "platform/sdl/ui_renderer.hpp"

#include <algorithm>

#include "platform/sdl/byte_digest.hpp"
#include "platform/sdl/image_geometry.hpp"
#include "platform/sdl/particle_drawing.hpp"
#include "platform/sdl/text_quads.hpp"

namespace engine::sdl {
namespace {

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The whole of a slot's image, 0..1 from its bottom-left.
const Rect kWholeImage{Vec2(0), Vec2(1)};

// An icon keeps its shape: its picture is fitted into the rectangle, centred.
Rect FitInto(const Rect& rect, Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return rect;
    const float scale = std::min(rect.size.x / size.x, rect.size.y / size.y);
    const Vec2 fitted = size * scale;
    return {rect.center() - fitted * 0.5f, fitted};
}

// The atlas position of a local point of `area`, which shows the `source` part of the slot's image.
// Points outside the area (a shape's smoothing margin) read its edge.
Vec2 SlotUv(const AtlasSlot& slot, const Rect& area, const Rect& source, Vec2 local) {
    const Vec2 inside = glm::clamp((local - area.min) / glm::max(area.size, Vec2(1e-6f)), Vec2(0), Vec2(1));
    const Vec2 t = source.min + inside * source.size;
    // The atlas keeps images top row first.
    return {slot.uvMin.x + (slot.uvMax.x - slot.uvMin.x) * t.x, slot.uvMax.y + (slot.uvMin.y - slot.uvMax.y) * t.y};
}

}  // namespace

// How one item's local points reach the screen, with its rounded shape and clip.
struct UiRenderer::ItemFrame {
    Mat4 localToWorld{1};
    Vec2 centre{0};
    float pixelScale = 1;
    Vec3 shape{0};
    Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};

    // An image has a shape, its rectangle with rounded corners; text and plain quads have none.
    ItemFrame(const UiDrawItem& item, std::optional<float> cornerRadius)
        : localToWorld(item.localToWorld), centre(item.localRect.center()), pixelScale(item.pixelScale) {
        const Vec2 half = item.localRect.size * 0.5f;
        if (cornerRadius) {
            const float radius = std::clamp(*cornerRadius, 0.0f, std::min(half.x, half.y));
            shape = Vec3(half * pixelScale, radius * pixelScale);
        }
        if (item.clipped) clip = Vec4(item.clipRect.min, item.clipRect.max());
    }

    // The area grown by a pixel on every side, room for the edge to fade out.
    Rect WithSmoothingMargin(const Rect& area) const {
        const float margin = 1.0f / std::max(pixelScale, 1e-6f);
        return {area.min - Vec2(margin), area.size + Vec2(2 * margin)};
    }

    UiVertex Vertex(Vec2 local, Vec2 uv, Rgba8 color) const {
        UiVertex v;
        v.position = Vec2(localToWorld * Vec4(local, 0, 1));
        v.uv = uv;
        v.color = color;
        v.local = (local - centre) * pixelScale;
        v.shape = shape;
        v.clip = clip;
        return v;
    }
};

std::optional<UiRenderer> UiRenderer::Create(std::shared_ptr<FontLibrary> fonts, TextureAtlas& atlas, TextRasterizer& text) {
    auto batch = UiBatch::Create();
    if (!batch) return std::nullopt;
    return UiRenderer(std::move(*batch), std::move(fonts), atlas, text);
}

void UiRenderer::Build(const std::vector<UiDrawItem>& items, const std::vector<ParticleSystem*>& particles,
                       std::uint64_t textureSalt) {
    textures_.ReleaseUnused();
    batch_.Begin();
    drawn_.clear();
    for (const UiDrawItem& item : items) {
        const std::size_t first = batch_.vertexCount();
        const void* source = nullptr;
        switch (item.kind) {
            case UiDrawKind::Image:
                source = item.image;
                DrawImage(item);
                break;
            case UiDrawKind::Label:
                source = item.label;
                DrawLabel(item);
                break;
            case UiDrawKind::Quad: DrawPlain(item); break;
        }
        DrawnItem drawn{source, static_cast<int>(item.kind), batch_.Look(first, batch_.vertexCount())};
        if (item.image && item.image->texture()) {
            drawn.look.digest = MixDigest(MixDigest(drawn.look.digest, item.image->texture()->revision()), textureSalt);
        }
        drawn_.push_back(drawn);
    }
    if (!particles.empty()) {
        const AtlasSlot& dot = ParticleDot(atlas_);
        for (const ParticleSystem* system : particles) {
            const std::size_t first = batch_.vertexCount();
            AddScreenParticles(batch_, *system, dot);
            drawn_.push_back({system, -1, batch_.Look(first, batch_.vertexCount())});
        }
    }
    batch_.End();
}

// Fills `area` (local units) with the `source` part of the slot's image; with
// a smoothing margin the quad reaches a pixel further for the edge to fade in.
void UiRenderer::AddArea(const ItemFrame& frame, const Rect& area, const AtlasSlot& slot, const Rect& source, Rgba8 color,
                         bool smoothingMargin) {
    auto vertex = [&](Vec2 local) { return frame.Vertex(local, SlotUv(slot, area, source, local), color); };
    const Rect quad = smoothingMargin ? frame.WithSmoothingMargin(area) : area;
    batch_.SetTexture(slot.texture);
    batch_.AddQuad(vertex(quad.min), vertex({quad.min.x, quad.max().y}), vertex(quad.max()), vertex({quad.max().x, quad.min.y}));
}

void UiRenderer::DrawImage(const UiDrawItem& item) {
    const Image& image = *item.image;
    if (image.texture()) {
        DrawTexture(item);
        return;
    }
    const ItemFrame frame(item, image.cornerRadius());
    const Rgba8 color = Rgba8::From(item.color);
    const AtlasSlot* slot = &atlas_.White();
    Rect drawn = item.localRect;
    if (image.sprite()) {
        const float shownPixels = std::min(drawn.size.x, drawn.size.y) * item.pixelScale;
        slot = sprites_.Find(*image.sprite(), shownPixels);
        if (!slot) return;
        if (image.sprite()->kind() == Sprite::Kind::Icon) {
            drawn = FitInto(drawn, Vec2(static_cast<float>(slot->width), static_cast<float>(slot->height)));
        }
    }
    if (image.type() == ImageType::Sliced && image.sprite() && image.sprite()->kind() == Sprite::Kind::File) {
        for (const SlicedCell& cell : SlicedCells(drawn, image.sprite()->nativeSize(), image.sprite()->border())) {
            AddArea(frame, cell.local, *slot, cell.source, color);
        }
        return;
    }
    if (image.type() != ImageType::Filled || image.fillAmount() >= 1) {
        // A plain shape's edge fades across its border pixel; a picture keeps its own edges.
        AddArea(frame, drawn, *slot, kWholeImage, color, !image.sprite());
        return;
    }
    const std::vector<Vec2> polygon =
        FillPolygon(drawn, image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount());
    if (polygon.empty()) return;
    auto vertex = [&](Vec2 local) { return frame.Vertex(local, SlotUv(*slot, drawn, kWholeImage, local), color); };
    batch_.SetTexture(slot->texture);
    if (image.fillMethod() == FillMethod::Radial360) {
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            batch_.AddTriangle(vertex(polygon[0]), vertex(polygon[i]), vertex(polygon[i + 1]));
        }
    } else {
        batch_.AddQuad(vertex(polygon[0]), vertex(polygon[1]), vertex(polygon[2]), vertex(polygon[3]));
    }
}

// A render texture over the whole rectangle; the GPU copy keeps rows bottom-up, so uv (0, 0) is bottom-left.
void UiRenderer::DrawTexture(const UiDrawItem& item) {
    const GLuint texture = textures_.Sample(item.image->texture());
    if (!texture) return;
    const ItemFrame frame(item, item.image->cornerRadius());
    const Rgba8 color = Rgba8::From(item.color);
    const Rect& area = item.localRect;
    auto vertex = [&](Vec2 local) { return frame.Vertex(local, (local - area.min) / glm::max(area.size, Vec2(1e-6f)), color); };
    batch_.SetTexture(texture);
    batch_.AddQuad(vertex(area.min), vertex({area.min.x, area.max().y}), vertex(area.max()), vertex({area.max().x, area.min.y}));
}

void UiRenderer::DrawLabel(const UiDrawItem& item) {
    const ItemFrame frame(item, std::nullopt);
    const Label& label = *item.label;
    TextQuads(label.Layout(), text_, item.pixelScale, glyphs_);
    const std::vector<GlyphQuad>& quads = glyphs_;
    if (label.outlineWidth() > 0 && label.outlineColor().a > 0) {
        // The glyphs drawn around their place in the outline colour, under the text.
        const float w = label.outlineWidth(), d = w * 0.7071f;
        const Vec2 offsets[] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const GlyphQuad& quad : quads) {
            Color outline = Multiply(label.outlineColor(), item.tint);
            outline.a *= quad.color.a;
            for (const Vec2 offset : offsets) {
                AddArea(frame, Rect{quad.min + offset, quad.max - quad.min}, quad.slot, kWholeImage, Rgba8::From(outline));
            }
        }
    }
    for (const GlyphQuad& quad : quads) {
        AddArea(frame, Rect{quad.min, quad.max - quad.min}, quad.slot, kWholeImage, Rgba8::From(Multiply(quad.color, item.tint)));
    }
}

void UiRenderer::DrawPlain(const UiDrawItem& item) {
    AddArea(ItemFrame(item, std::nullopt), item.localRect, atlas_.White(), kWholeImage, Rgba8::From(item.color));
}

}  // namespace engine::sdl

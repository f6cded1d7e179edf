#pragma once
// Draws the UI draw list over the frame: images (plain colour, rounded,
// sprites and icons, filled, sliced), labels run by run, the plain quads of
// input fields, and after them the particle effects that live on UI objects.
// Nearly everything comes from the atlas, so a screen of widgets takes a
// handful of draw calls. Build makes a frame's triangles and tells what each
// item looks like; Draw draws them, into one box of the target at a time.

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene3d/particle_system.hpp"
#include "platform/sdl/drawn_items.hpp"
#include "platform/sdl/render_texture_cache.hpp"
#include "platform/sdl/sprite_textures.hpp"
#include "platform/sdl/text_quads.hpp"
#include "platform/sdl/text_rasterizer.hpp"
#include "platform/sdl/ui_batch.hpp"
#include "platform/ui/ui_draw_list.hpp"

namespace engine::sdl {

class UiRenderer {
public:
    static std::optional<UiRenderer> Create(std::shared_ptr<FontLibrary> fonts, TextureAtlas& atlas, TextRasterizer& text);

    // textureSalt: mixed into the look of items showing a render texture, whose pixels change without their triangles.
    void Build(const std::vector<UiDrawItem>& items, const std::vector<ParticleSystem*>& particles,
               std::uint64_t textureSalt);
    const std::vector<DrawnItem>& drawnItems() const { return drawn_; }
    void Draw(PixelSize target, const PixelBox& box) { batch_.Draw(target, box); }
    int drawCalls() const { return batch_.drawCalls(); }

private:
    struct ItemFrame;

    UiRenderer(UiBatch batch, std::shared_ptr<FontLibrary> fonts, TextureAtlas& atlas, TextRasterizer& text)
        : batch_(std::move(batch)), sprites_(std::move(fonts), atlas), atlas_(atlas), text_(text) {}

    void DrawImage(const UiDrawItem& item);
    void DrawTexture(const UiDrawItem& item);
    void DrawLabel(const UiDrawItem& item);
    void DrawPlain(const UiDrawItem& item);
    void AddArea(const ItemFrame& frame, const Rect& area, const AtlasSlot& slot, const Rect& source, Rgba8 color,
                 bool smoothingMargin = false);

    UiBatch batch_;
    SpriteTextures sprites_;
    TextureAtlas& atlas_;
    TextRasterizer& text_;
    RenderTextureCache textures_;
    std::vector<GlyphQuad> glyphs_;  // of the label being drawn, kept to spare an allocation per label
    std::vector<DrawnItem> drawn_;
};

}  // namespace engine::sdl

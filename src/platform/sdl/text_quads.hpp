#pragma once
// Laid-out text as textured quads in the layout's own coordinates (y up):
// each run is drawn by the rasterizer at `rasterScale` pixels per layout
// unit (the canvas scale for UI labels, so text stays sharp on any screen).

#include <vector>

#include "platform/sdl/text_rasterizer.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine::sdl {

struct GlyphQuad {
    AtlasSlot slot;
    Vec2 min{0};  // bottom-left, layout units
    Vec2 max{0};  // top-right
    Color color;
};

// Replaces the contents of `quads` (a buffer kept between frames) with the text's quads.
void TextQuads(const TextLayout& layout, TextRasterizer& rasterizer, float rasterScale, std::vector<GlyphQuad>& quads);

}  // namespace engine::sdl

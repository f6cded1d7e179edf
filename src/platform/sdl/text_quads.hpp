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

std::vector<GlyphQuad> TextQuads(const TextLayout& layout, TextRasterizer& rasterizer, float rasterScale);

}  // namespace engine::sdl

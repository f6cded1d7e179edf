/*
 * Turns each visible run of a layout into quads by having it rasterized at a whole pixel size and
 * scaling the pieces back to layout units. Slots are copied into the quads, so these don't depend
 * on the rasterizer's remembered runs.
 */
#include "platform/sdl/text_quads.hpp"

#include "platform/sdl/font_text_metrics.hpp"

namespace engine::sdl {

void TextQuads(const TextLayout& layout, TextRasterizer& rasterizer, float rasterScale, std::vector<GlyphQuad>& quads) {
    quads.clear();
    if (rasterScale <= 0) return;
    for (const TextRun& run : layout.runs) {
        if (run.text.empty() || run.color.a <= 0) continue;
        const int pixels = FontTextMetrics::PixelSize(run.size * rasterScale);
        // Fonts open at whole pixel sizes; the raster is stretched back to the run's exact size.
        const float toUnits = run.size / static_cast<float>(pixels);
        for (const TextPiece& piece : rasterizer.Rasterize(run.text, pixels, run.bold).pieces) {
            const Vec2 topLeft = run.baseline + piece.offset * toUnits;
            GlyphQuad quad;
            quad.slot = piece.slot;
            quad.min = {topLeft.x, topLeft.y - static_cast<float>(piece.slot.height) * toUnits};
            quad.max = {topLeft.x + static_cast<float>(piece.slot.width) * toUnits, topLeft.y};
            quad.color = run.color;
            quads.push_back(quad);
        }
    }
}

}  // namespace engine::sdl

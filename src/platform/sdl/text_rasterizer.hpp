#pragma once
// Draws runs of text into the texture atlas, one image per font run (HarfBuzz
// shapes each run inside SDL_ttf), and hands back where the images go
// relative to the run's baseline. Runs already drawn cost a lookup.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_library.hpp"
#include "platform/sdl/texture_atlas.hpp"

namespace engine::sdl {

struct TextPiece {
    AtlasSlot slot;
    // From the pen position on the baseline to the image's top-left corner, pixels, y up.
    Vec2 offset{0};
};

struct RasterizedRun {
    std::vector<TextPiece> pieces;
    float advance = 0;  // pixels
};

class TextRasterizer {
public:
    TextRasterizer(std::shared_ptr<FontLibrary> fonts, TextureAtlas& atlas) : fonts_(std::move(fonts)), atlas_(atlas) {}

    // White text with alpha (the renderer tints it), at a whole pixel size.
    // The result stays valid until the next call.
    const RasterizedRun& Rasterize(std::string_view utf8, int pixelSize, bool bold);

private:
    RasterizedRun Draw(std::string_view utf8, int pixelSize, bool bold);

    std::shared_ptr<FontLibrary> fonts_;
    TextureAtlas& atlas_;
    std::unordered_map<std::string, RasterizedRun> runs_;
    std::uint64_t atlasGeneration_ = 0;
};

}  // namespace engine::sdl

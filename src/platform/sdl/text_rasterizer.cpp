/*
 * Draws text as white images in the atlas and remembers, for each string, size and weight, where
 * its pieces lie. Rasterize answers from the remembered runs or calls Draw, which splits the text
 * by font face and shares images through the atlas. Remembered slots are valid only for one atlas
 * generation.
 */
#include "platform/sdl/text_rasterizer.hpp"

#include <SDL2/SDL.h>


#include "platform/log.hpp"
#include "platform/sdl/surface_image.hpp"

namespace engine::sdl {
namespace {

// Enough for every text of a few screens; the money counters alone make new ones all the time.
constexpr std::size_t kMaxRememberedRuns = 4096;

// The style letter also ends the number, so size 2 with text "4" (2r4) differs from size 24 with
// no text (24r).
std::string RunKey(char kind, std::string_view utf8, int pixelSize, bool bold) {
    std::string key(1, kind);
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += utf8;
    return key;
}

std::optional<RgbaImage> RenderWhite(TTF_Font* font, const std::string& text) {
    auto image = TakeSurfaceImage(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!image) Log::Warning(std::string("Text: cannot draw \"") + text + "\": " + TTF_GetError());
    return image;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

const RasterizedRun& TextRasterizer::Rasterize(std::string_view utf8, int pixelSize, bool bold) {
    // Must come before the lookup, or a run could return slots of deleted textures. Dropping runs
    // at the limit leaves their images in the atlas, where Draw finds them again.
    if (atlas_.generation() != atlasGeneration_ || runs_.size() >= kMaxRememberedRuns) {
        runs_.clear();
        atlasGeneration_ = atlas_.generation();
    }
    std::string key = RunKey('r', utf8, pixelSize, bold);
    auto it = runs_.find(key);
    if (it == runs_.end()) it = runs_.emplace(std::move(key), Draw(utf8, pixelSize, bold)).first;
    return it->second;
}

RasterizedRun TextRasterizer::Draw(std::string_view utf8, int pixelSize, bool bold) {
    RasterizedRun run;
    for (const FaceRun& faceRun : fonts_->SplitRuns(utf8)) {
        TTF_Font* font = fonts_->Get(faceRun.face, pixelSize, bold);
        if (!font) continue;
        int width = 0, height = 0;
        if (TTF_SizeUTF8(font, faceRun.text.c_str(), &width, &height) != 0) continue;
        if (!IsBlank(faceRun.text)) {
            // The face is part of the key because the same text looks different in another font.
            const std::string key = RunKey(static_cast<char>('0' + static_cast<int>(faceRun.face)), faceRun.text, pixelSize, bold);
            std::optional<AtlasSlot> slot;
            if (const AtlasSlot* known = atlas_.Find(key)) {
                slot = *known;
            } else if (auto image = RenderWhite(font, faceRun.text)) {
                slot = atlas_.Insert(key, *image);
            }
            // The pen is taken before this run's width is added: runs 30 and 12 pixels wide start
            // at 0 and 30, and the advance ends at 42.
            if (slot) run.pieces.push_back({*slot, Vec2(run.advance, static_cast<float>(TTF_FontAscent(font)))});
        }
        // Blank runs and those without an image still move the pen, so later text keeps its place.
        run.advance += static_cast<float>(width);
    }
    return run;
}

}  // namespace engine::sdl

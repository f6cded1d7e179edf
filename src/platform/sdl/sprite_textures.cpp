/*
 * Turns a sprite into a slot of the shared atlas, choosing between a PNG file and an icon glyph.
 * Both paths build a text key, try the atlas, then the set of failed keys, and only then load or
 * draw. Failures outlive an atlas restart, while good pictures are loaded again when their slot is
 * gone.
 */
#include "platform/sdl/sprite_textures.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/sdl/surface_image.hpp"

namespace engine::sdl {
namespace {

constexpr int kSmallestIcon = 8;
constexpr int kLargestIcon = 512;

}  // namespace

const AtlasSlot* SpriteTextures::Find(const Sprite& sprite, float pixels) {
    if (sprite.kind() == Sprite::Kind::Icon) {
        // Rounding limits the number of atlas entries, as each whole size has its own: 23.6 gives
        // 24, and 3 is raised to 8.
        return Icon(sprite.glyph(), std::clamp(static_cast<int>(std::lround(pixels)), kSmallestIcon, kLargestIcon));
    }
    return File(sprite.file());
}

const AtlasSlot* SpriteTextures::File(const std::filesystem::path& file) {
    const std::string key = "file:" + file.string();
    if (const AtlasSlot* slot = atlas_.Find(key)) return slot;
    if (unreadable_.count(key)) return nullptr;
    auto image = LoadPng(file);
    if (!image || !atlas_.Insert(key, *image)) {
        unreadable_.insert(key);
        return nullptr;
    }
    return atlas_.Find(key);
}

const AtlasSlot* SpriteTextures::Icon(char32_t glyph, int pixels) {
    const std::string key = "icon:" + std::to_string(static_cast<unsigned>(glyph)) + ":" + std::to_string(pixels);
    if (const AtlasSlot* slot = atlas_.Find(key)) return slot;
    if (unreadable_.count(key)) return nullptr;
    TTF_Font* font = fonts_->Get(FontFace::Icons, pixels, false);
    // Drawn white, so that multiplying by the vertex colour gives exactly the tint.
    auto image = font ? TakeSurfaceImage(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(glyph), SDL_Color{255, 255, 255, 255}))
                      : std::nullopt;
    if (!image || !atlas_.Insert(key, *image)) {
        Log::Warning("Renderer: cannot draw the icon U+" + std::to_string(static_cast<unsigned>(glyph)));
        unreadable_.insert(key);
        return nullptr;
    }
    return atlas_.Find(key);
}

}  // namespace engine::sdl

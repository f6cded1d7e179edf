#pragma once
// The pictures of sprites in the texture atlas: PNG files read once (a file
// that cannot be read is reported once and stays blank), icons drawn from
// the icon font at the size they are shown.

#include <memory>
#include <set>
#include <string>

#include "platform/sdl/font_library.hpp"
#include "platform/sdl/texture_atlas.hpp"
#include "platform/ui/sprite.hpp"

namespace engine::sdl {

class SpriteTextures {
public:
    SpriteTextures(std::shared_ptr<FontLibrary> fonts, TextureAtlas& atlas) : fonts_(std::move(fonts)), atlas_(atlas) {}

    // The sprite's slot; for icons drawn `pixels` high. Null when it cannot be shown.
    const AtlasSlot* Find(const Sprite& sprite, float pixels);

private:
    const AtlasSlot* File(const std::filesystem::path& file);
    const AtlasSlot* Icon(char32_t glyph, int pixels);

    std::shared_ptr<FontLibrary> fonts_;
    TextureAtlas& atlas_;
    std::set<std::string> unreadable_;
};

}  // namespace engine::sdl

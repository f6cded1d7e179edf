/*
 * Makes sprites from PNG files and icon names, and changes one by altering a copy, since callers
 * share them as const. A lookup that fails logs a warning and gives null, so callers must check
 * the result. Load finds the file, lets FromFile read its size, then renames a copy.
 */
#include "platform/ui/sprite.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/ui/font_awesome_icons.hpp"
#include "platform/ui/png_size.hpp"

namespace engine {

SpritePtr Sprite::Load(const std::string& resourcePath) {
    const auto file = Engine::Current().FindAsset(resourcePath, {".png", ""});
    if (!file) {
        Log::Warning("No sprite at \"" + resourcePath + "\"");
        return nullptr;
    }
    auto sprite = FromFile(*file);
    // FromFile has already logged the reason.
    if (!sprite) return nullptr;
    auto named = std::make_shared<Sprite>(*sprite);
    named->name_ = resourcePath;
    return named;
}

SpritePtr Sprite::FromFile(const std::filesystem::path& file) {
    const auto size = ReadPngSize(file);
    if (!size) {
        Log::Warning("The sprite file \"" + file.string() + "\" is missing or not a PNG");
        return nullptr;
    }
    // The default constructor is private, which rules out std::make_shared here.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->kind_ = Kind::File;
    sprite->file_ = file;
    sprite->name_ = file.filename().string();
    sprite->nativeSize_ = *size;
    return sprite;
}

SpritePtr Sprite::Icon(const std::string& name) {
    const auto glyph = FontAwesomeGlyph(name);
    if (!glyph) {
        Log::Warning("No icon named \"" + name + "\"");
        return nullptr;
    }
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->kind_ = Kind::Icon;
    sprite->glyph_ = *glyph;
    sprite->name_ = name;
    sprite->nativeSize_ = Vec2(kIconSize);
    return sprite;
}

SpritePtr Sprite::WithBorder(Vec4 border) const {
    auto copy = std::shared_ptr<Sprite>(new Sprite(*this));
    // Negative insets become 0: (-3, 4, 0, 2) is stored as (0, 4, 0, 2).
    copy->border_ = glm::max(border, Vec4(0));
    return copy;
}

}  // namespace engine

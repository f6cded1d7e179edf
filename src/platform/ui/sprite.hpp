#pragma once
// What an Image shows: a PNG file or a Font Awesome icon. Shared and
// immutable; the window backend keeps the textures, keyed by file or glyph.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/math.hpp"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    enum class Kind { File, Icon };

    // A PNG at a resource path under the assets folder ("sprites/coin" is assets/sprites/coin.png).
    static SpritePtr Load(const std::string& resourcePath);
    // A PNG file anywhere; null with a warning when it is missing or not a PNG.
    static SpritePtr FromFile(const std::filesystem::path& file);
    // A Font Awesome 4.7 icon by name ("star", "paint-brush"); null with a warning when unknown.
    static SpritePtr Icon(const std::string& name);

    Kind kind() const { return kind_; }
    const std::filesystem::path& file() const { return file_; }
    char32_t glyph() const { return glyph_; }
    // The resource path, file name or icon name it was made from.
    const std::string& name() const { return name_; }
    // Pixels of the image; icons are one em of kIconSize pixels.
    Vec2 nativeSize() const { return nativeSize_; }
    // Insets (left, bottom, right, top) in pixels that a Sliced image keeps unstretched.
    Vec4 border() const { return border_; }
    SpritePtr WithBorder(Vec4 border) const;

    static constexpr float kIconSize = 64;

private:
    Sprite() = default;

    Kind kind_ = Kind::File;
    std::filesystem::path file_;
    char32_t glyph_ = 0;
    std::string name_;
    Vec2 nativeSize_{0};
    Vec4 border_{0};
};

}  // namespace engine

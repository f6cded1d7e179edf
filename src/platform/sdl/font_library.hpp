#pragma once
// The game's three font families and the fallback between them. SDL_ttf has
// no fallback of its own, so text is split into runs that one family can draw:
//   Text  DejaVu Sans          Latin, Cyrillic
//   Cjk   WenQuanYi Micro Hei  Chinese, kana, Hangul
//   Icons Font Awesome 4.7     icons (private-use characters)
// Each character goes to the first family that has it (icons look at the
// icon font first); spaces stay in the run they are in.

#include <SDL2/SDL_ttf.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_locator.hpp"

namespace engine::sdl {

enum class FontFace { Text, Cjk, Icons };
inline constexpr std::size_t kFontFaceCount = 3;

struct FaceRun {
    FontFace face = FontFace::Text;
    std::string text;
};

struct FontFamilyFiles {
    std::optional<FontFile> regular;
    std::optional<FontFile> bold;  // none: bold is drawn by emboldening the regular face
};

class FontLibrary {
public:
    // Looks the families up through fontconfig; missing families are logged.
    static std::unique_ptr<FontLibrary> Locate();
    explicit FontLibrary(std::array<FontFamilyFiles, kFontFaceCount> families);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    bool Has(FontFace face) const;
    // The face at a pixel size (1 to 512); null when the family is missing or unreadable.
    // Fonts stay open as long as the library.
    TTF_Font* Get(FontFace face, int pixelSize, bool bold);
    std::vector<FaceRun> SplitRuns(std::string_view utf8);
    // The first family in fallback order that has the character, if any.
    std::optional<FontFace> FindProvider(char32_t codepoint);

private:
    using Key = std::tuple<FontFace, int, bool>;
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    // The family that draws the character (the text face, logged once, when none has it).
    FontFace FaceFor(char32_t codepoint);
    TTF_Font* Open(FontFace face, int pixelSize, bool bold);
    bool Provides(FontFace face, char32_t codepoint);

    std::array<FontFamilyFiles, kFontFaceCount> families_;
    std::map<Key, FontPtr> fonts_;
    std::unordered_map<char32_t, FontFace> faceOf_;
};

}  // namespace engine::sdl

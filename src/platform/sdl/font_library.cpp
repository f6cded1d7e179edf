/*
 * Splits text into runs by font family and opens the fonts that draw them. SplitRuns decodes one
 * character at a time and asks FaceFor, which remembers its answers and has FindProvider probe the
 * families for new characters. Probes and callers alike get fonts from Get, which keeps them by
 * face, size and weight. The library owns those fonts, so it must be created and destroyed while
 * SDL_ttf is initialised if any are opened.
 */
#include "platform/sdl/font_library.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/log.hpp"
#include "platform/ui/utf8.hpp"

namespace engine::sdl {
namespace {

// Indexed by FontFace, so the order must follow the enumerators.
constexpr const char* kFamilies[kFontFaceCount] = {"DejaVu Sans", "WenQuanYi Micro Hei", "FontAwesome"};
constexpr int kCoverageProbeSize = 16;
constexpr int kLargestPixelSize = 512;

bool IsIconCodepoint(char32_t c) { return c >= 0xF000 && c <= 0xF2FF; }
bool KeepsCurrentFace(char32_t c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000 || c < 0x20; }

std::string CodepointName(char32_t c) {
    // The longest name is "U+", eight hex digits and the terminator, 11 bytes in all.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::Locate() {
    std::array<FontFamilyFiles, kFontFaceCount> families;
    for (std::size_t i = 0; i < kFontFaceCount; ++i) {
        families[i].regular = FindFontFile(kFamilies[i]);
        if (families[i].regular) {
            // Bold is looked up only beside a regular file, because Open refuses a family without
            // one.
            families[i].bold = FindFontFile(kFamilies[i], true);
        } else {
            Log::Error(std::string("Text: the font \"") + kFamilies[i] + "\" is not installed; its characters cannot be drawn");
        }
    }
    return std::make_unique<FontLibrary>(std::move(families));
}

FontLibrary::FontLibrary(std::array<FontFamilyFiles, kFontFaceCount> families) : families_(std::move(families)) {}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Has(FontFace face) const { return families_[static_cast<std::size_t>(face)].regular.has_value(); }

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, bool bold) {
    // Clamped before the key is made, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const Key key{face, pixelSize, bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    TTF_Font* font = Open(face, pixelSize, bold);
    // A failed open is stored as null too, so it is logged once for each key and not tried again.
    fonts_.emplace(key, FontPtr(font));
    return font;
}

TTF_Font* FontLibrary::Open(FontFace face, int pixelSize, bool bold) {
    const FontFamilyFiles& family = families_[static_cast<std::size_t>(face)];
    if (!family.regular) return nullptr;
    const FontFile& file = bold && family.bold ? *family.bold : *family.regular;
    TTF_Font* font = TTF_OpenFontIndex(file.path.string().c_str(), pixelSize, file.faceIndex);
    if (!font) {
        Log::Error("Text: cannot open " + file.path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && !family.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

bool FontLibrary::Provides(FontFace face, char32_t codepoint) {
    TTF_Font* probe = Has(face) ? Get(face, kCoverageProbeSize, false) : nullptr;
    return probe && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(codepoint)) != 0;
}

std::optional<FontFace> FontLibrary::FindProvider(char32_t codepoint) {
    constexpr FontFace kTextFirst[] = {FontFace::Text, FontFace::Cjk, FontFace::Icons};
    constexpr FontFace kIconsFirst[] = {FontFace::Icons, FontFace::Text, FontFace::Cjk};
    const FontFace* order = IsIconCodepoint(codepoint) ? kIconsFirst : kTextFirst;
    for (std::size_t i = 0; i < kFontFaceCount; ++i) {
        if (Provides(order[i], codepoint)) return order[i];
    }
    return std::nullopt;
}

FontFace FontLibrary::FaceFor(char32_t codepoint) {
    auto known = faceOf_.find(codepoint);
    if (known != faceOf_.end()) return known->second;
    const std::optional<FontFace> provider = FindProvider(codepoint);
    if (!provider) Log::Warning("Text: no font has the character " + CodepointName(codepoint));
    const FontFace face = provider.value_or(FontFace::Text);
    // The fallback to the text face is remembered as well, which keeps the warning to one for each
    // character.
    faceOf_.emplace(codepoint, face);
    return face;
}

// "Hi 世界!" becomes "Hi ", "世界" and "!" when the text face has the Latin characters but not the
// Chinese ones: the space joins the run before it, and each change of face starts a new run.
std::vector<FaceRun> FontLibrary::SplitRuns(std::string_view utf8) {
    std::vector<FaceRun> runs;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        // The decoder moves i past the character, so the loop has no step of its own, and the
        // bytes in between are copied as they were.
        const char32_t c = DecodeUtf8At(utf8, i);
        const std::string_view bytes = utf8.substr(start, i - start);
        if (!runs.empty() && KeepsCurrentFace(c)) {
            runs.back().text += bytes;
            continue;
        }
        // A blank gets this far only at the start of the text, where there is no run to join.
        const FontFace face = KeepsCurrentFace(c) ? FontFace::Text : FaceFor(c);
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text += bytes;
    }
    return runs;
}

}  // namespace engine::sdl

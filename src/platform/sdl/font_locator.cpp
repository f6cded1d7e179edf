/*
 * Asks fontconfig for the best match to a family, weight and upright slant, then checks that the
 * answer is what was asked for. The check is needed because FcFontMatch offers a substitute when
 * the family is not installed. A bold request also fails when the match is lighter than demibold.
 */
#include "platform/sdl/font_locator.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::sdl {
namespace {
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// A font can carry several family names, such as localised ones, so they are compared in turn
// until the index runs out.
bool FamilyMatches(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    }
    return false;
}
}  // namespace

std::optional<FontFile> FindFontFile(const std::string& family, bool bold) {
    if (!FcInit()) return std::nullopt;
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been applied to the pattern.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || !FamilyMatches(match.get(), family)) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FontFile found;
    // The string belongs to the match pattern, so it is copied into the path before the pattern is
    // destroyed.
    found.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.faceIndex);
    if (bold) {
        int weight = 0;
        if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch || weight < FC_WEIGHT_DEMIBOLD) {
            return std::nullopt;
        }
    }
    return found;
}

}  // namespace engine::sdl

/*
 * Maps an icon's name to the character that draws it. A constant table pairs each name with a code
 * point, and the lookup walks it from the top until a name matches. Nothing is built at start-up
 * and nothing changes at run time, so calls need no set-up and share no mutable state. The caller
 * gets a code point, not encoded text, and an empty optional when the table lacks the name.
 */
#include "platform/ui/font_awesome_icons.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {

// Order carries no meaning here, and the later rows are not alphabetical, so a binary search would
// miss entries. Several names share a glyph: cog and gear both give 0xF013, and image, photo and
// picture-o all give 0xF03E. A code point therefore can't be turned back into one name.
constexpr std::pair<std::string_view, char32_t> kIcons[] = {
    {"arrow-down", 0xF063},   {"arrow-left", 0xF060},     {"arrow-right", 0xF061},  {"arrow-up", 0xF062},
    {"bar-chart", 0xF080},    {"bell", 0xF0F3},           {"bolt", 0xF0E7},         {"calendar", 0xF073},
    {"camera", 0xF030},       {"check", 0xF00C},          {"circle", 0xF111},       {"circle-o", 0xF10C},
    {"clock-o", 0xF017},      {"close", 0xF00D},          {"cloud", 0xF0C2},        {"cog", 0xF013},
    {"dashboard", 0xF0E4},    {"diamond", 0xF219},        {"download", 0xF019},     {"eraser", 0xF12D},
    {"expand", 0xF065},       {"eye", 0xF06E},            {"female", 0xF182},       {"fire", 0xF06D},
    {"flag", 0xF024},         {"gear", 0xF013},           {"gem", 0xF219},          {"gift", 0xF06B},
    {"globe", 0xF0AC},        {"hand-pointer-o", 0xF25A}, {"heart", 0xF004},        {"home", 0xF015},
    {"hourglass-half", 0xF252}, {"image", 0xF03E},        {"info-circle", 0xF05A},  {"leaf", 0xF06C},
    {"lock", 0xF023},         {"magic", 0xF0D0},          {"map-marker", 0xF041},   {"minus", 0xF068},
    {"mobile", 0xF10B},       {"money", 0xF0D6},          {"moon-o", 0xF186},       {"music", 0xF001},
    {"paint-brush", 0xF1FC},  {"pause", 0xF04C},          {"pencil", 0xF040},       {"percent", 0xF295},
    {"photo", 0xF03E},        {"picture-o", 0xF03E},      {"play", 0xF04B},         {"plus", 0xF067},
    {"question-circle", 0xF059}, {"refresh", 0xF021},     {"rocket", 0xF135},       {"share-alt", 0xF1E0},
    {"ship", 0xF21A},         {"shopping-bag", 0xF290},   {"shopping-cart", 0xF07A}, {"square", 0xF0C8},
    {"star", 0xF005},         {"star-half-o", 0xF123},    {"star-o", 0xF006},       {"sun-o", 0xF185},
    {"tachometer", 0xF0E4},   {"thumbs-up", 0xF164},      {"ticket", 0xF145},       {"times", 0xF00D},
    {"tint", 0xF043},         {"tree", 0xF1BB},           {"trophy", 0xF091},       {"unlock", 0xF09C},
    {"user", 0xF007},         {"users", 0xF0C0},          {"video-camera", 0xF03D}, {"volume-off", 0xF026},
    {"volume-up", 0xF028},    {"wrench", 0xF0AD},         {"bars", 0xF0C9},         {"coffee", 0xF0F4},
    {"adjust", 0xF042},       {"area-chart", 0xF1FE},     {"road", 0xF018},         {"snowflake-o", 0xF2DC},
    {"usd", 0xF155},          {"exclamation", 0xF12A},    {"level-up", 0xF148},     {"arrow-circle-up", 0xF0AA},
    {"clone", 0xF24D},        {"cubes", 0xF1B3},          {"delicious", 0xF1A5},    {"flask", 0xF0C3},
    {"low-vision", 0xF2A8},   {"male", 0xF183},           {"pagelines", 0xF18C},    {"pencil-square-o", 0xF044},
    {"scissors", 0xF0C4},     {"smile-o", 0xF118},        {"square-o", 0xF096},     {"table", 0xF0CE},
    {"th", 0xF00A},           {"th-large", 0xF009},
    {"life-ring", 0xF1CD},    {"film", 0xF008},           {"unlock-alt", 0xF13E},   {"caret-down", 0xF0D7},
    {"check-circle", 0xF058}, {"exclamation-triangle", 0xF071}, {"eyedropper", 0xF1FB},
};

}  // namespace

// Names must match in full and in case: "star" gives 0xF005, while "Star" and "fa-star" give
// nothing.
std::optional<char32_t> FontAwesomeGlyph(std::string_view iconName) {
    for (const auto& [name, glyph] : kIcons) {
        // The first match wins, so a second row with an existing name would have no effect.
        if (name == iconName) return glyph;
    }
    // An empty result keeps an unknown name distinct from every real glyph.
    return std::nullopt;
}

}  // namespace engine

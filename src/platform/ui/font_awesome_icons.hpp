#pragma once
// Font Awesome 4.7 glyphs by icon name, for the icons the game shows.

#include <optional>
#include <string_view>

namespace engine {

std::optional<char32_t> FontAwesomeGlyph(std::string_view iconName);

}  // namespace engine

#pragma once
// Colour values as label markup writes them: "#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA" or a name ("red", "white", …). Anything else is no colour.

#include <optional>
#include <string_view>

#include "platform/math.hpp"

namespace engine {

std::optional<Color> ParseHtmlColor(std::string_view value);

}  // namespace engine

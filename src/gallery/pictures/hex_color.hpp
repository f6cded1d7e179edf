#pragma once
// Colours written as "#RRGGBB" or "#RRGGBBAA".

#include <optional>
#include <string_view>

#include "platform/math.hpp"

namespace gallery {

std::optional<engine::Color> ParseHexColor(std::string_view text);

}  // namespace gallery

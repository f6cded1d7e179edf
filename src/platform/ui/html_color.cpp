/*
 * Turns a colour written in markup into a Color, or into nothing when it can't be read. A leading
 * '#' commits the value to the hex reader with no fallback to names; other text is lower-cased and
 * looked up in the table.
 */
#include "platform/ui/html_color.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {
namespace {

// Packed as 0xRRGGBB. Keys must be lower case, because the input is lowered before the comparison.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},      {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080},    {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},   {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
};

// The -1 marks a character that is no hex digit, in either case.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        d[i] = HexDigit(digits[i]);
        if (d[i] < 0) return std::nullopt;
    }
    switch (digits.size()) {
        case 3:
        case 4: {
            // Short forms repeat each digit: #F80 is #FF8800.
            const int alpha = digits.size() == 4 ? d[3] * 17 : 255;
            // Multiplying by 17 repeats a digit: 8 becomes 136, which is 0x88, and 15 becomes 255.
            return Color::FromBytes(d[0] * 17, d[1] * 17, d[2] * 17, alpha);
        }
        case 6:
        case 8: {
            const int alpha = digits.size() == 8 ? d[6] * 16 + d[7] : 255;
            return Color::FromBytes(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5], alpha);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    // A lone '#' leaves no digits and ends as no colour.
    if (value.front() == '#') return ParseHex(value.substr(1));
    std::string lower(value);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == lower) return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    return std::nullopt;
}

}  // namespace engine

/*
 * Reads the channels as pairs of hex digits into a table whose alpha starts at 255, for texts that
 * leave it out.
 */
#include "gallery/pictures/hex_color.hpp"

#include <charconv>

namespace gallery {

std::optional<engine::Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    int channels[4] = {0, 0, 0, 255};
    // Seven characters give three rounds, nine give four.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        // The end check refuses pairs such as "1g", where parsing stops after one digit.
        if (error != std::errc{} || end != first + 2) return std::nullopt;
    }
    return engine::Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace gallery

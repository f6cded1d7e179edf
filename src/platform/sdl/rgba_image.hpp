#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top.

#include <array>
#include <cstdint>
#include <vector>

namespace engine::sdl {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top.
    std::array<std::uint8_t, 4> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

}  // namespace engine::sdl

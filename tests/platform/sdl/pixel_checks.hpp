/*
 * Turns engine colours into byte pixels, measures how far two pixels differ and counts the pixels
 * of a box that pass a test. CountPixels does the walking, for InkPixels as well as for callers
 * with a predicate of their own. Comparisons look at red, green and blue and leave alpha out.
 */
#pragma once
// Looking at rendered pictures: colours at points, and counts of pixels in
// a box that pass a test.

#include <cstdlib>
#include <functional>
#include <string>

#include "harness/visual_scene.hpp"
#include "platform/math.hpp"
#include "platform/sdl/rgba_image.hpp"

namespace render_testing {

using Pixel = std::array<std::uint8_t, 4>;

inline Pixel Bytes(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

inline int Distance(const Pixel& a, const Pixel& b) {
    // The largest difference on one channel, not a sum: (250, 10, 0) against (255, 0, 3) gives 10.
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

inline bool Near(const Pixel& a, const Pixel& b, int tolerance = 4) { return Distance(a, b) <= tolerance; }

inline std::string Describe(const Pixel& p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

inline int CountPixels(const engine::sdl::RgbaImage& image, const visual_scene::Box& box,
                       const std::function<bool(const Pixel&)>& test) {
    int count = 0;
    // The box is clipped to the image, so a box hanging over an edge counts just its inner part
    // and one wholly outside gives 0.
    for (int y = std::max(0, box.y); y < std::min(image.height, box.y + box.height); ++y) {
        for (int x = std::max(0, box.x); x < std::min(image.width, box.x + box.width); ++x) {
            if (test(image.At(x, y))) ++count;
        }
    }
    return count;
}

// Pixels clearly unlike the background: text, icons, particles drawn over it.
inline int InkPixels(const engine::sdl::RgbaImage& image, const visual_scene::Box& box, const engine::Color& background) {
    const Pixel back = Bytes(background);
    return CountPixels(image, box, [&](const Pixel& p) { return Distance(p, back) > 60; });
}

}  // namespace render_testing

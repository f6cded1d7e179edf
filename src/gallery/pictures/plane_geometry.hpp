#pragma once
// Small 2-D helpers shared by the triangulators.

#include <span>
#include <vector>

#include "gallery/pictures/triangulation.hpp"
#include "platform/math.hpp"

namespace gallery {

inline float Cross(const engine::Vec2& a, const engine::Vec2& b) { return a.x * b.y - a.y * b.x; }

// The larger side of the bounding box; tolerances scale with it.
float Extent(std::span<const engine::Vec2> points);

// The points without consecutive repeats; `closed` also drops a last point
// that repeats the first.
std::vector<engine::Vec2> DropRepeats(std::span<const engine::Vec2> points, bool closed);

// Adds triangle a, b, c turned counter-clockwise; skips it when its doubled
// area is within `tolerance` of zero.
void AddTriangle(Triangulation& out, std::uint32_t a, std::uint32_t b, std::uint32_t c, float tolerance = 0);

}  // namespace gallery

#pragma once
// Flat 2-D triangulation of the picture shapes. Every triangle comes out
// counter-clockwise in the frame of the input points, so with +y up it faces +z.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.hpp"

namespace gallery {

struct Triangulation {
    std::vector<engine::Vec2> points;
    std::vector<std::uint32_t> indices;  // three per triangle, into points
    // False when the outline was not a simple polygon and had to be fanned.
    bool simple = true;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

// Ear clipping of a simple polygon of either winding, concave allowed.
// Repeated and collinear points are dropped first; an outline that leaves fewer
// than three points gives no triangles. A self-intersecting outline is fanned
// and reported through `simple`.
Triangulation TriangulatePolygon(std::span<const engine::Vec2> outline);

// A polyline of the given width: one quad per segment, mitred joins that turn
// into bevels where the mitre would reach beyond kStrokeMiterLimit half-widths.
// A closed stroke also joins the last point to the first.
Triangulation TriangulateStroke(std::span<const engine::Vec2> line, float width, bool closed);

inline constexpr float kStrokeMiterLimit = 4.0f;

// Cuts the triangles at the edges of the box [low, high]; what lies outside is
// dropped, along with the points no triangle uses any more.
Triangulation ClipToBox(const Triangulation& shape, engine::Vec2 low, engine::Vec2 high);

}  // namespace gallery

#pragma once
// Flat 2-D triangulation of the picture shapes. Every triangle comes out
// counter-clockwise in the frame of the input points, so with +y up it faces +z.

#include <cstdint>
#include <span>
#include <vector>

#include "gallery/pictures/plane_area.hpp"
#include "platform/math.hpp"

namespace gallery {

struct Triangulation {
    std::vector<engine::Vec2> points;
    std::vector<std::uint32_t> indices;  // three per triangle, into points
    // False when ear clipping found no ear left (rounding on a degenerate
    // outline) and the rest had to be fanned.
    bool simple = true;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

// Ear clipping of every region, its holes joined to the boundary by bridges.
// Repeated and collinear points are dropped first; a region that leaves fewer
// than three points gives no triangles.
Triangulation Triangulate(const Area& area);

// The inside of an outline of either winding, concave or crossing itself.
inline Triangulation TriangulatePolygon(std::span<const engine::Vec2> outline) {
    return Triangulate(OutlineArea(outline));
}

inline Triangulation TriangulateStroke(std::span<const engine::Vec2> line, float width, bool closed) {
    return Triangulate(StrokeArea(line, width, closed));
}

}  // namespace gallery

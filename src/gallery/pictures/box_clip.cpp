/*
 * Cuts a triangulated shape to an axis-aligned box. Triangles wholly inside keep their corners and
 * go on sharing points; each other one is clipped against the four sides in turn, and what remains
 * is added as a fan with points of its own.
 */
#include "gallery/pictures/triangulation.hpp"

#include <cstdint>

#include "gallery/pictures/plane_geometry.hpp"

namespace gallery {
namespace {

using engine::Vec2;

bool Inside(const Vec2& p, const Vec2& low, const Vec2& high) {
    return p.x >= low.x && p.y >= low.y && p.x <= high.x && p.y <= high.y;
}

// Keeps the part of a convex polygon on the side of the line where
// `distance` is not negative.
template <class Distance>
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, Distance distance) {
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % polygon.size()];
        const float dp = distance(p), dq = distance(q);
        if (dp >= 0) out.push_back(p);
        // The edge passes the line here, so the crossing point is added. With dp = 3 and dq = -1
        // it lies 3/4 of the way from p to q. The signs differ, so dp - dq is not zero.
        if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return out;
}

// Each side can add at most one corner to a convex polygon, so a triangle ends with seven at most.
std::vector<Vec2> ClipTriangle(std::vector<Vec2> polygon, const Vec2& low, const Vec2& high) {
    polygon = ClipConvex(polygon, [&](const Vec2& p) { return p.x - low.x; });
    polygon = ClipConvex(polygon, [&](const Vec2& p) { return high.x - p.x; });
    polygon = ClipConvex(polygon, [&](const Vec2& p) { return p.y - low.y; });
    return ClipConvex(polygon, [&](const Vec2& p) { return high.y - p.y; });
}

}  // namespace

Triangulation ClipToBox(const Triangulation& shape, Vec2 low, Vec2 high) {
    Triangulation result;
    result.simple = shape.simple;
    // Maps an old point index to its new one, with -1 for a point not copied yet, so a corner
    // shared by several kept triangles is stored once.
    std::vector<std::int64_t> kept(shape.points.size(), -1);
    const auto keep = [&](std::uint32_t index) {
        if (kept[index] < 0) {
            kept[index] = static_cast<std::int64_t>(result.points.size());
            result.points.push_back(shape.points[index]);
        }
        return static_cast<std::uint32_t>(kept[index]);
    };
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const std::uint32_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
        if (Inside(shape.points[a], low, high) && Inside(shape.points[b], low, high) && Inside(shape.points[c], low, high)) {
            result.indices.insert(result.indices.end(), {keep(a), keep(b), keep(c)});
            continue;
        }
        const auto piece = ClipTriangle({shape.points[a], shape.points[b], shape.points[c]}, low, high);
        // Nothing with an area is left, as for a triangle beyond one side of the box.
        if (piece.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(result.points.size());
        result.points.insert(result.points.end(), piece.begin(), piece.end());
        // The piece is convex, so a fan from its first corner covers it: five corners give three
        // triangles.
        for (std::uint32_t k = 1; k + 1 < piece.size(); ++k) AddTriangle(result, first, first + k, first + k + 1);
    }
    return result;
}

}  // namespace gallery

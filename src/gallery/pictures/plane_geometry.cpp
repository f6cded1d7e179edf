/*
 * Helpers for cleaning up point lists and collecting triangles, with closeness judged relative to
 * the size of the points.
 */
#include "gallery/pictures/plane_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gallery {

using engine::Vec2;

float Extent(std::span<const Vec2> points) {
    if (points.empty()) return 0;
    Vec2 low = points.front(), high = points.front();
    for (const auto& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return std::max(high.x - low.x, high.y - low.y);
}

std::vector<Vec2> DropRepeats(std::span<const Vec2> points, bool closed) {
    // Squared to match the squared distances below: points spanning 2 units merge within 2e-6.
    const float nearSq = std::pow(Extent(points) * 1e-6f, 2.0f);
    const auto near = [&](const Vec2& a, const Vec2& b) { return glm::dot(a - b, a - b) <= nearSq; };
    std::vector<Vec2> kept;
    for (const auto& p : points) {
        // Compares with the last kept point, so a run of tiny steps still yields a new point once
        // it has moved far enough.
        if (kept.empty() || !near(p, kept.back())) kept.push_back(p);
    }
    while (closed && kept.size() > 1 && near(kept.front(), kept.back())) kept.pop_back();
    return kept;
}

void AddTriangle(Triangulation& out, std::uint32_t a, std::uint32_t b, std::uint32_t c, float tolerance) {
    const auto& pts = out.points;
    const float twiceArea = Cross(pts[b] - pts[a], pts[c] - pts[a]);
    if (std::abs(twiceArea) <= tolerance) return;
    // Swapping two corners flips the sign, so each stored triangle turns the same way.
    if (twiceArea < 0) std::swap(b, c);
    out.indices.insert(out.indices.end(), {a, b, c});
}

}  // namespace gallery

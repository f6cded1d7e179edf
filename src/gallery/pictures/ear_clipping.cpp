/*
 * Splits the regions of an area into triangles by ear clipping. AddRegion cleans the outlines,
 * gives boundary and holes opposite directions, joins them into one outline and appends it to the
 * result's points. EarClipper then works on indices into those points, cutting one corner at a
 * time until a triangle is left, and falls back to a fan when it finds no corner to cut.
 */
#include "gallery/pictures/triangulation.hpp"

#include <algorithm>
#include <cmath>

#include "gallery/pictures/hole_bridges.hpp"
#include "gallery/pictures/plane_geometry.hpp"

namespace gallery {
namespace {

using engine::Vec2;

// Half the sum of the cross products along the closed outline, positive when it runs
// counter-clockwise. The unit square from (0, 0) through (1, 0) sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return sum * 0.5f;
}

// Drops repeated points, the closing repeat of the first point, and points on
// a straight line (or a spike) between their neighbours, until none is left.
std::vector<Vec2> CleanOutline(std::span<const Vec2> outline) {
    std::vector<Vec2> points = DropRepeats(outline, true);
    bool removed = true;
    // Taking a point out gives its neighbours new edges, which may be straight in turn, so passes
    // repeat until one removes nothing.
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vec2& prev = points[(i + points.size() - 1) % points.size()];
            const Vec2& next = points[(i + 1) % points.size()];
            const Vec2 in = points[i] - prev, out = next - points[i];
            // Scaling by both lengths makes this a test of the angle alone, independent of the
            // size of the picture.
            if (std::abs(Cross(in, out)) <= 1e-6f * glm::length(in) * glm::length(out)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // The next point has moved into this place and must be looked at too. At i = 0 the
                // unsigned value wraps around and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    if (points.size() < 3) points.clear();
    return points;
}

// Expects a counter-clockwise triangle. Points up to the tolerance outside an edge still count as
// inside.
bool InsideOrOnTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c, float tolerance) {
    return Cross(b - a, p - a) >= -tolerance && Cross(c - b, p - b) >= -tolerance &&
           Cross(a - c, p - c) >= -tolerance;
}

class EarClipper {
public:
    // Clips the outline made of the points from `first` to the end.
    EarClipper(Triangulation& out, std::uint32_t first) : out_(out) {
        // Both limits follow the size of the outline: an extent of 2 gives a near distance of 2e-6
        // and a cross product limit of 4e-9.
        const float extent = Extent(std::span(out.points).subspan(first));
        nearSq_ = std::pow(extent * 1e-6f, 2.0f);
        tolerance_ = extent * extent * 1e-9f;
        for (std::uint32_t i = first; i < out.points.size(); ++i) remaining_.push_back(i);
    }

    // Needs at least three points. AddRegion ensures that by leaving out regions whose cleaned
    // boundary is empty.
    void Run() {
        while (remaining_.size() > 3) {
            if (!ClipOneEar()) {
                FanRemaining();
                return;
            }
        }
        Emit(remaining_[0], remaining_[1], remaining_[2]);
    }

private:
    bool ClipOneEar() {
        const std::size_t n = remaining_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t a = remaining_[(i + n - 1) % n], b = remaining_[i], c = remaining_[(i + 1) % n];
            if (IsEar(a, b, c)) {
                Emit(a, b, c);
                // Only the middle corner goes; its neighbours stay and form the new edge of the
                // outline.
                remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    bool IsEar(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
        const auto& pts = out_.points;
        // The corner turns inwards or is flat, so its triangle would lie outside the outline or
        // have no area.
        if (Cross(pts[b] - pts[a], pts[c] - pts[b]) <= tolerance_) return false;
        for (std::uint32_t other : remaining_) {
            if (other == a || other == b || other == c) continue;
            const Vec2& p = pts[other];
            // Bridge ends come twice; their copies touch the ear without blocking it.
            if (Near(p, pts[a]) || Near(p, pts[b]) || Near(p, pts[c])) continue;
            if (InsideOrOnTriangle(p, pts[a], pts[b], pts[c], tolerance_)) return false;
        }
        return true;
    }

    // Rounding can leave an outline without an ear to clip; a fan still covers it.
    void FanRemaining() {
        // Tells the caller that the triangles may not match the outline; ShapeTriangulator logs a
        // warning for it.
        out_.simple = false;
        for (std::size_t i = 1; i + 1 < remaining_.size(); ++i) {
            Emit(remaining_[0], remaining_[i], remaining_[i + 1]);
        }
    }

    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c) { AddTriangle(out_, a, b, c, tolerance_); }

    bool Near(const Vec2& p, const Vec2& q) const { return glm::dot(p - q, p - q) <= nearSq_; }

    Triangulation& out_;
    std::vector<std::uint32_t> remaining_;
    float nearSq_ = 0;
    float tolerance_ = 0;
};

void AddRegion(Triangulation& out, const Region& region) {
    std::vector<Vec2> outer = CleanOutline(region.outer);
    if (outer.empty()) return;
    // The ear test takes a left turn for an outward corner, so the boundary must run
    // counter-clockwise.
    if (SignedArea(outer) < 0) std::reverse(outer.begin(), outer.end());
    std::vector<std::vector<Vec2>> holes;
    for (const auto& hole : region.holes) {
        std::vector<Vec2> cleaned = CleanOutline(hole);
        // A hole that collapses to nothing is dropped, and its place stays filled.
        if (cleaned.empty()) continue;
        if (SignedArea(cleaned) > 0) std::reverse(cleaned.begin(), cleaned.end());
        holes.push_back(std::move(cleaned));
    }
    const std::vector<Vec2> outline = JoinHoles(std::move(outer), std::move(holes));
    // Taken before the insertion, so that the clipper sees only this region's points and leaves
    // those of earlier regions alone.
    const auto first = static_cast<std::uint32_t>(out.points.size());
    out.points.insert(out.points.end(), outline.begin(), outline.end());
    EarClipper(out, first).Run();
}

}  // namespace

Triangulation Triangulate(const Area& area) {
    Triangulation result;
    for (const auto& region : area.regions) AddRegion(result, region);
    return result;
}

}  // namespace gallery

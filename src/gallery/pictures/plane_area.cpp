#include "gallery/pictures/plane_area.hpp"

#include <polyclipping/clipper.hpp>

#include <cmath>

#include "gallery/pictures/plane_geometry.hpp"

namespace gallery {
namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using engine::Vec2;

// Grid steps per world unit: far finer than a pixel, far inside Clipper's range.
constexpr double kGrid = 1 << 20;

IntPoint ToGrid(const Vec2& p) {
    return {static_cast<cInt>(std::llround(p.x * kGrid)), static_cast<cInt>(std::llround(p.y * kGrid))};
}

Vec2 FromGrid(const IntPoint& p) {
    return {static_cast<float>(static_cast<double>(p.X) / kGrid), static_cast<float>(static_cast<double>(p.Y) / kGrid)};
}

Path ToPath(std::span<const Vec2> points) {
    Path path;
    path.reserve(points.size());
    for (const auto& p : points) path.push_back(ToGrid(p));
    return path;
}

std::vector<Vec2> ToPoints(const Path& path) {
    std::vector<Vec2> points;
    points.reserve(path.size());
    for (const auto& p : path) points.push_back(FromGrid(p));
    return points;
}

// Outers counter-clockwise, holes clockwise (Clipper's own orientation).
std::vector<Region> ToRegions(const ClipperLib::PolyTree& tree) {
    std::vector<Region> regions;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole() || node->Contour.size() < 3) continue;
        Region region{ToPoints(node->Contour), {}};
        for (const ClipperLib::PolyNode* hole : node->Childs) {
            if (hole->Contour.size() >= 3) region.holes.push_back(ToPoints(hole->Contour));
        }
        regions.push_back(std::move(region));
    }
    return regions;
}

Paths ToPaths(const Area& area) {
    Paths paths;
    for (const auto& region : area.regions) {
        paths.push_back(ToPath(region.outer));
        for (const auto& hole : region.holes) paths.push_back(ToPath(hole));
    }
    return paths;
}

// Paths filled by the non-zero rule, as regions.
std::vector<Region> Union(const Paths& paths) {
    ClipperLib::Clipper clipper;
    // Pieces that touch at a point come out apart, as the triangulator needs them.
    clipper.StrictlySimple(true);
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return ToRegions(tree);
}

}  // namespace

Area OutlineArea(std::span<const Vec2> outline) {
    return {Union({ToPath(outline)})};
}

Area StrokeArea(std::span<const Vec2> line, float width, bool closed) {
    Area area;
    // A single point would come out as a square dot; a stroke needs a direction.
    const std::vector<Vec2> points = DropRepeats(line, closed);
    if (points.size() < 2 || !(width > 0)) return area;
    const bool joinEnds = closed && points.size() >= 3;
    ClipperLib::ClipperOffset offset(kStrokeMiterLimit);
    offset.AddPath(ToPath(points), ClipperLib::jtMiter, joinEnds ? ClipperLib::etClosedLine : ClipperLib::etOpenButt);
    Paths outline;
    offset.Execute(outline, width * 0.5 * kGrid);
    area.regions = Union(outline);
    return area;
}

Area ClipToBox(const Area& area, Vec2 low, Vec2 high) {
    const Path box = ToPath(std::vector<Vec2>{low, {high.x, low.y}, high, {low.x, high.y}});
    ClipperLib::Clipper clipper;
    // Pieces that touch at a point come out apart, as the triangulator needs them.
    clipper.StrictlySimple(true);
    clipper.AddPaths(ToPaths(area), ClipperLib::ptSubject, true);
    clipper.AddPath(box, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return {ToRegions(tree)};
}

}  // namespace gallery

#pragma once
// Areas in the plane as the pictures need them: what an outline encloses, what
// a stroke of some width covers, and what of either lies inside the canvas.
// Computed by the Clipper library (integer coordinates at a fine fixed grid),
// so self-crossings, overlaps and holes come out as clean boundaries.

#include <span>
#include <vector>

#include "platform/math.hpp"

namespace gallery {

// One connected piece: its boundary counter-clockwise, its holes clockwise.
struct Region {
    std::vector<engine::Vec2> outer;
    std::vector<std::vector<engine::Vec2>> holes;
};

struct Area {
    std::vector<Region> regions;
};

// The inside of a closed outline of either winding; where it crosses or
// overlaps itself, the non-zero rule decides what is inside.
Area OutlineArea(std::span<const engine::Vec2> outline);

// A polyline of the given width with butt ends and mitred joins, squared off
// where the mitre would reach beyond kStrokeMiterLimit half-widths. A closed
// stroke also joins the last point to the first and leaves its inside open.
Area StrokeArea(std::span<const engine::Vec2> line, float width, bool closed);

inline constexpr float kStrokeMiterLimit = 4.0f;

// The part of the area inside the box [low, high].
Area ClipToBox(const Area& area, engine::Vec2 low, engine::Vec2 high);

}  // namespace gallery

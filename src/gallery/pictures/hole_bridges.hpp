#pragma once
// Joins the holes of a region to its boundary, so a triangulator for simple
// polygons can cover it: each hole is entered and left along one bridge, a
// pair of coincident edges between a hole vertex and a boundary vertex it sees.

#include <vector>

#include "platform/math.hpp"

namespace gallery {

// `outer` counter-clockwise, `holes` clockwise; the result is one outline,
// counter-clockwise, that visits every hole.
std::vector<engine::Vec2> JoinHoles(std::vector<engine::Vec2> outer, std::vector<std::vector<engine::Vec2>> holes);

}  // namespace gallery

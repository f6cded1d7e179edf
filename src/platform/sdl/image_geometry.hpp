#pragma once
// The shapes an Image covers in its local rectangle: the part a fill shows
// (a shorter rectangle, or a circular sector cut to the rectangle) and the
// nine cells of a sliced image.

#include <vector>

#include "platform/ui/image.hpp"

namespace engine::sdl {

// The shown part as a polygon, first point the centre for radial fills (draw
// it as a fan), else the four corners (bottom-left, top-left, top-right,
// bottom-right). Empty when nothing shows.
std::vector<Vec2> FillPolygon(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount);

struct SlicedCell {
    Rect local;
    Rect source;  // part of the sprite, 0..1 from the sprite's bottom-left
};

// The nine cells of a sliced sprite of this pixel size and border (left,
// bottom, right, top) over the rectangle; borders shrink when the rectangle
// is smaller than they are.
std::vector<SlicedCell> SlicedCells(const Rect& rect, Vec2 spriteSize, Vec4 border);

}  // namespace engine::sdl

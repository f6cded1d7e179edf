#pragma once
// The board a picture is painted on: the blank canvas and its frame in front,
// and, seen when the picture turns, the canvas's back stretched over a wooden
// stretcher frame with its cross braces.

#include "platform/engine.hpp"
#include "platform/math.hpp"

namespace gallery {

// Adds the board under root for a picture of worldSize, centred on it, behind
// its paint; returns the size of the framed board.
engine::Vec2 AddCanvasBoard(engine::Engine& engine, engine::GameObject& root, engine::Vec2 worldSize);

}  // namespace gallery

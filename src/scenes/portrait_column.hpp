#pragma once
// The painting screen is a portrait column of the designed width. On a window
// wider than that it stays centred, and the sides show a quiet backdrop
// instead of rows stretched from edge to edge.

#include "platform/game_object.hpp"

namespace scenes {

// The column under the canvas, full height and centred, with the backdrop at
// its sides; the screen's panels go under the column.
engine::GameObject* BuildPortraitColumn(engine::GameObject* canvas);

}  // namespace scenes

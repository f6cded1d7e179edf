#pragma once
// The lower part of the painting screen: the scrolled list that holds the
// slot rows and the upgrades tab's rows, the buy-quantity switch above it, and
// the templates the level assembly copies into the list.

#include "platform/game_object.hpp"

class UiController;

namespace scenes {

void BuildPaintingPanel(engine::GameObject* canvas, UiController& ui);

}  // namespace scenes

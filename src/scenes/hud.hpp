#pragma once
// The painting screen's head-up display: money with its income and
// multiplier, gems, money per tap, the picture's completion and the
// add-money button. Wires the labels into the UI and game controllers.

#include "platform/game_object.hpp"

class GameController;
class UiController;

namespace scenes {

void BuildHud(engine::GameObject* canvas, GameController& game, UiController& ui);

}  // namespace scenes

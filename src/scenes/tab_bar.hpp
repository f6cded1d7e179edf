#pragma once
// The bar of four tabs at the bottom of the painting screen (lines, tones,
// colours, upgrades) with the upgrade mark on the last, wired to
// UiController::ChoiseParty with the tab ids 1 to 4.

#include "platform/game_object.hpp"

class UiController;

namespace scenes {

inline constexpr float kTabBarHeight = 84;

void BuildTabBar(engine::GameObject* canvas, UiController& ui);

}  // namespace scenes

#pragma once
// The reward controls of the painting screen: the round speed-boost,
// time-travel and store buttons at the right of the picture, and the
// tap-upgrade panel at its left (two upgrades with money, then one with an
// ad).

#include "platform/game_object.hpp"

class AdsController;
class UiController;

namespace progression {
class StorePanel;
class TapBoost;
}  // namespace progression

namespace scenes {

void BuildRewardControls(engine::GameObject* canvas, AdsController& ads, progression::StorePanel& store,
                         UiController& ui);
// The x100 tap boost's radial timer over the add-money button and the
// button's animator ("Pulse" while boosted, "Brain" at rest).
void BuildTapBoostTimer(UiController& ui, progression::TapBoost& boost);

}  // namespace scenes

#pragma once
// The speed-boost window (shown by scale) with its bar and its two grant
// buttons, and the three time-travel windows: the offer (with an ad, or
// free), the travel animation and the result.

#include "platform/game_object.hpp"

class AdsController;

namespace scenes {

void BuildSpeedBoostWindow(engine::GameObject* canvas, AdsController& ads);
void BuildTimeTravelWindows(engine::GameObject* canvas, AdsController& ads);

}  // namespace scenes

#pragma once
// A picture's completion: over its n producer slots, the single-precision sum
// of (100 / n) × progress / maximum, in percent. A level counts as finished
// from 99.99 on.

#include <vector>

#include "platform/object.hpp"

class UiPartyContainer;

namespace production {

constexpr float kLevelFinishedPercent = 99.99f;

float LevelProgressPercent(const std::vector<engine::Ref<UiPartyContainer>>& slots);
// The current level's completion in percent (0 when it has no slots).
float CurrentLevelPercent();

}  // namespace production

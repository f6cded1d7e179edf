#pragma once
// The "Coin" and "Crystal" resources: the flying coin and gem of the reward
// effects, each with its CoinController.

#include "platform/engine.hpp"

namespace scenes {

inline constexpr const char* kGemCounterPivot = "ico_crystal_pivot";

void RegisterRewardPrefabs(engine::Engine& engine);

}  // namespace scenes

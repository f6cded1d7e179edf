#pragma once
// The rate-us prompt: its controller and its window over the whole screen.

#include "platform/game_object.hpp"

namespace scenes {

void BuildRateUs(engine::Scene& scene, engine::GameObject* canvas);

}  // namespace scenes

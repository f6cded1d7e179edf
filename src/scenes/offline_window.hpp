#pragma once
// The offline window: how long the player was away, what the studio earned,
// the offline limits, and the ways to take it (plainly, x2 with an ad, x5
// for 5 gems) or leave it.

#include "platform/game_object.hpp"

namespace progression {
class OfflineEarnings;
}  // namespace progression

namespace scenes {

void BuildOfflineWindow(engine::GameObject* canvas, progression::OfflineEarnings& offline);

}  // namespace scenes

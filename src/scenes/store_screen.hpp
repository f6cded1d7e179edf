#pragma once
// The store (shown by scale): boosts for gems at the top, free gems for an
// ad, then time travels for gems.

#include "platform/game_object.hpp"

class AdsController;

namespace progression {
class StorePanel;
}  // namespace progression

namespace scenes {

void BuildStoreScreen(engine::GameObject* canvas, progression::StorePanel& store, AdsController& ads);

}  // namespace scenes

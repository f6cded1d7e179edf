#pragma once
// The two windows every ad and gem option falls back on: no connection (no
// ad to show) and not enough gems (whose button opens the store's gems).

#include "platform/game_object.hpp"

class AdsController;

namespace scenes {

void BuildNoticeWindows(engine::GameObject* canvas, AdsController& ads);

}  // namespace scenes

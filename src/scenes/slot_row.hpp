#pragma once
// The row template of a producer slot in the painting screen's list: the
// part's icon and name, the progress bar with its count, the income, the gold
// upgrade button with the step and the price, the highlight frame and the lock
// with its coloured requirements. Copies start hidden; the level assembly
// fills and shows them.

#include "platform/engine.hpp"

namespace scenes {

inline constexpr float kRowHeight = 100;

// A template (never live) carrying a UiPartyContainer wired to its pieces.
engine::GameObject* MakeSlotRowTemplate(engine::Engine& engine);

}  // namespace scenes

// The prestige restart, through its button, its window and the confirmation.

#include "core/economy/economy_values.hpp"
#include "game/ui_controller.hpp"
#include "play_bot.hpp"

namespace app::simulation {

double PlayBot::prestigeMultiplier() const { return 1 + core::EconomyValues::curPrestigeLvl / 100.0; }

double PlayBot::prestigeMultiplierAfterRestart() const {
    const double waiting = UiController::Instance ? UiController::Instance->tempPrestige : 0;
    return prestigeMultiplier() + waiting / 100.0;
}

bool PlayBot::StepTowardsPrestige() {
    restartWanted_ = true;
    if (hands_.VisibleButton("Confirm", "PrestigeWarningWindow")) {
        if (!hands_.ClickNamed("Confirm", "PrestigeWarningWindow")) return false;
        ++counts_.restarts;
        restartWanted_ = false;
        // The levels are locked again: their buttons open the unlock window anew.
        pressedLevel_ = -1;
        closedLevel_ = -1;
        return true;
    }
    if (hands_.ClickNamed("Restart", "PrestigeWindow")) return true;
    // The unlock window it saved in front of is closed first: after the restart its level is far ahead.
    if (hands_.ClickNamed("Close", "UnlockWindow") || hands_.ClickNamed("Close", "ChoiseGunPanel")) {
        pressedLevel_ = -1;  // closed by the bot, not found closed
        return true;
    }
    return hands_.ClickNamed("PrestigeButton");
}

}  // namespace app::simulation

/*
 * Builds the prestige texts from point counts. Both functions share Multiplier, so the button and
 * the window show the same figure for the same points.
 */
#include "progression/prestige/prestige_text.hpp"

#include <algorithm>

#include "core/formatting/general_number.hpp"

namespace progression {
namespace {

// 25 points give 25 / 100 + 1 = 1.25.
std::string Multiplier(float points) { return core::FormatFloat(points / 100.0f + 1.0f); }

}  // namespace

std::string PrestigeMultiplierText(float points) { return Multiplier(points) + "x"; }

std::string PrestigeWindowText(float banked, float pending,
                               const std::function<std::string(const std::string&)>& translate) {
    // With 50 points banked and 25 pending, the text shows 1.5x now and 1.75x after the reset.
    std::string text = "<size=64>" + translate("restart") + Multiplier(banked) + "x " +
                       translate("restart_with_x1_ammo") + "</size> \n" + translate("prestige_multiplier_after_reset") +
                       Multiplier(banked + pending) + "x";
    // A decimal comma of the player's number format reads as a point here.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace progression

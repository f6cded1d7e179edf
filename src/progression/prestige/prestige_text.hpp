#pragma once
// The texts of prestige: the multiplier on the prestige button and the
// prestige window's comparison of now and after a reset. Multipliers are
// single-precision floats in their default text form, always with a point.

#include <functional>
#include <string>

namespace progression {

// Minutes of real time per prestige point.
inline constexpr float kSecondsPerPrestigePoint = 60;

// (points / 100 + 1) in the default float text, then "x" ("1.01x").
std::string PrestigeMultiplierText(float points);
// The window text; translate looks up "restart", "restart_with_x1_ammo" and
// "prestige_multiplier_after_reset".
std::string PrestigeWindowText(float banked, float pending,
                               const std::function<std::string(const std::string&)>& translate);

}  // namespace progression

/*
 * Holds the process-wide economy values and derives the income multiplier and the production
 * figure fit for saving from them. The statics outlive any one game, so ResetEconomy restores them
 * one by one; a new static needs a line there too.
 */
#include "core/economy/economy_values.hpp"

namespace core {

float EconomyValues::maxTimeOffline = EconomyDefaults::maxTimeOffline;
std::int32_t EconomyValues::curGear = EconomyDefaults::curGear;
float EconomyValues::cellProduction = EconomyDefaults::cellProduction;
std::int32_t EconomyValues::GlobalSecondX = EconomyDefaults::GlobalSecondX;
float EconomyValues::curPrestigeLvl = EconomyDefaults::curPrestigeLvl;
float EconomyValues::x2_speed = EconomyDefaults::x2_speed;
float EconomyValues::PR_time = EconomyDefaults::PR_time;
bool EconomyValues::animationCompletedPlayed = EconomyDefaults::animationCompletedPlayed;
bool EconomyValues::_prodMultActiveted = false;
float EconomyValues::_originProduction = 0;

// The prestige part is added to x2_speed, not multiplied by it: the defaults give 1 + (0 / 100 +
// 1) = 2, and x2_speed 2 with prestige 50 gives 3.5.
float EconomyValues::IncomeMultiplier() { return x2_speed + (curPrestigeLvl / 100.0f + 1.0f); }

float EconomyValues::StoredCellProduction() { return _prodMultActiveted ? _originProduction : cellProduction; }

void EconomyValues::ResetEconomy() {
    maxTimeOffline = EconomyDefaults::maxTimeOffline;
    curGear = EconomyDefaults::curGear;
    cellProduction = EconomyDefaults::cellProduction;
    GlobalSecondX = EconomyDefaults::GlobalSecondX;
    curPrestigeLvl = EconomyDefaults::curPrestigeLvl;
    x2_speed = EconomyDefaults::x2_speed;
    PR_time = EconomyDefaults::PR_time;
    animationCompletedPlayed = EconomyDefaults::animationCompletedPlayed;
    _prodMultActiveted = false;
    _originProduction = 0;
}

}  // namespace core

#pragma once
// The values of the painting screen that every subsystem reads: the economy
// values saved with the wallet, the prestige timer and whether the celebration
// of a finished picture has played. UiController derives from this class, so
// they read UiController::curGear and the like.

#include <cstdint>

namespace core {

// What every value holds when the process starts, and what a missing key reads as.
struct EconomyDefaults {
    static constexpr float maxTimeOffline = 3600;
    static constexpr std::int32_t curGear = 10;
    static constexpr float cellProduction = 100;
    static constexpr std::int32_t GlobalSecondX = 1;
    static constexpr float curPrestigeLvl = 0;
    static constexpr float x2_speed = 1;
    static constexpr float PR_time = 0;
    static constexpr bool animationCompletedPlayed = true;
};

class EconomyValues {
public:
    static float maxTimeOffline;
    static std::int32_t curGear;
    static float cellProduction;
    static std::int32_t GlobalSecondX;
    static float curPrestigeLvl;
    static float x2_speed;
    static float PR_time;
    static bool animationCompletedPlayed;
    // The x100 tap boost is running, and the money per tap it returns to;
    // the wallet saves that value, never the boosted one.
    static bool _prodMultActiveted;
    static float _originProduction;
    static float StoredCellProduction();

    // The income multiplier: x2_speed + prestige bonus + 1, in single precision.
    static float IncomeMultiplier();
    // Every value back to its default.
    static void ResetEconomy();

protected:
    EconomyValues() = default;
};

}  // namespace core

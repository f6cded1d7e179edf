#pragma once
// The store side of a prestige reset: every key is erased except the banked
// prestige, the daily calendar, the gems and the tutorial's progress, which
// are read first and written back in that order.

#include <cstdint>

namespace progression {

struct PrestigeReset {
    static constexpr const char* kDaysCountKey = "DaysCount";
    static constexpr const char* kLastRewardDateKey = "LastRewardDate";
    static constexpr const char* kTutorialStepKey = "curStepTutor";
    static constexpr const char* kTutorialFlagKey = "_needShowTutorial";

    // Empties the store, keeping banked as "curPrestigeLvl", 0 as "tempPrestige",
    // the calendar, gems and the tutorial step and flag; then saves.
    static void EraseKeepingSurvivors(float banked, std::int32_t gems);
};

}  // namespace progression

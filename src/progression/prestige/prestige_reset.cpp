/*
 * Wipes the whole store and writes back a short list of values: some read from the store
 * beforehand, the prestige and gems passed in by the caller.
 */
#include "progression/prestige/prestige_reset.hpp"

#include <string>

#include "platform/prefs/prefs_store.hpp"

namespace progression {

using engine::PrefsStore;

namespace {

// The tutorial's step as it reads it: a second play starts with the tutorial over.
std::int32_t TutorialStep() {
    // SecondPlay is itself erased by the reset, so the step that depends on it is worked out
    // beforehand and stored outright.
    const std::int32_t fallback = PrefsStore::GetInt("SecondPlay", 0) == 1 ? -1 : 1;
    return PrefsStore::GetInt(PrestigeReset::kTutorialStepKey, fallback);
}

}  // namespace

void PrestigeReset::EraseKeepingSurvivors(float banked, std::int32_t gems) {
    const std::string lastRewardDate = PrefsStore::GetString(kLastRewardDateKey, "");
    const std::int32_t daysCount = PrefsStore::GetInt(kDaysCountKey, 0);
    const std::int32_t tutorialStep = TutorialStep();
    const std::int32_t tutorialFlag = PrefsStore::GetInt(kTutorialFlagKey, 1);

    // Any further value that should survive must be read above this line and written again below
    // it.
    PrefsStore::DeleteAll();

    PrefsStore::SetFloat("curPrestigeLvl", banked);
    PrefsStore::SetFloat("tempPrestige", 0);
    PrefsStore::SetInt(kDaysCountKey, daysCount);
    PrefsStore::SetString(kLastRewardDateKey, lastRewardDate);
    PrefsStore::SetInt("curGems", gems);
    PrefsStore::SetInt(kTutorialStepKey, tutorialStep);
    PrefsStore::SetInt(kTutorialFlagKey, tutorialFlag);
    PrefsStore::Save();
}

}  // namespace progression

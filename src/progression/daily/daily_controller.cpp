/*
 * Runs a calendar of daily gifts. Start loads the day index and the time since the last gift,
 * marks the cells and may open the panel. Claiming grants the cell at DaysCount, moves to the next
 * day and stamps the current time; the doubled claim does the same after a rewarded ad. DaysCount
 * counts from zero and is both the number of gifts already taken in this round and the index of
 * today's cell.
 */
#include "progression/daily/daily_controller.hpp"

#include "core/formatting/date_text.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/daily/daily_reward_controller.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/levels/level_hooks.hpp"
#include "progression/levels/level_unlocks.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "progression/window_display.hpp"

using engine::PrefsStore;
using Kind = DailyRewardController::typeDaily;

engine::Ref<DailyController> DailyController::Instance;

void DailyController::Awake() { Instance = this; }

void DailyController::OnDestroy() {
    // Clears the pointer only if it is still this object, so a controller that has since taken
    // over stays registered.
    if (Instance.get() == this) Instance = nullptr;
}

void DailyController::Start() {
    _rewardMult = 1;
    LoadPrefs();
    // Written back at once, so a saved day that LoadPrefs found out of range is repaired in the
    // store too.
    PrefsStore::SetInt(kDaysCountKey, DaysCount);
    PrefsStore::Save();
    // No date yet, or a clock set back: nothing to offer.
    if (LastRewardSec < 3) return;
    if (LastRewardSec > kOfferAfterSeconds) progression::SetShown(DailyRewardPanel, true);
    const auto cells = static_cast<std::int32_t>(AllDailyReward.size());
    // With DaysCount at 3, cells 0 to 2 are marked as taken and cell 3 becomes today's. This
    // happens even when the panel is not opened.
    if (DaysCount > 0 && DaysCount < MaxDayCount && cells >= DaysCount) {
        for (std::int32_t day = 0; day < DaysCount; ++day) {
            if (AllDailyReward[static_cast<std::size_t>(day)])
                AllDailyReward[static_cast<std::size_t>(day)]->ActiveYesterday();
        }
    }
    if (cells <= DaysCount) return;
    DailyRewardController* today = AllDailyReward[static_cast<std::size_t>(DaysCount)].get();
    if (!today) return;
    today->ActiveToday();
    // A picture can only be unlocked once, and GiveToday ignores the multiplier for it, so
    // doubling is not offered.
    progression::SetShown(_claimX2Button, today->curTypeDaily != Kind::secret_picture);
}

void DailyController::LoadPrefs() {
    DaysCount = PrefsStore::GetInt(kDaysCountKey, 0);
    if (DaysCount < 0 || DaysCount >= MaxDayCount) {
        engine::Log::Warning("The saved calendar day " + std::to_string(DaysCount) + " is not in the calendar; day 1");
        DaysCount = 0;
    }
    const std::string stored = PrefsStore::GetString(kLastRewardDateKey, "");
    engine::Log::Info("DaysCount " + std::to_string(DaysCount) + ", LastRewardDate \"" + stored + "\"");
    if (stored.size() < 3) return;
    _tempLastDate = stored;
    const auto last = core::ParseDateTime(stored);
    if (!last) {
        engine::Log::Warning("The date of the last daily gift does not read as a date: \"" + stored + "\"");
        return;
    }
    // A clock set back makes this negative, which Start's lower limit catches.
    LastRewardSec = static_cast<float>(engine::Engine::Current().Now().TotalSeconds() - last->TotalSeconds());
    engine::Log::Info("LastRewardSec " + std::to_string(static_cast<long long>(LastRewardSec)));
}

void DailyController::SavePrefs() {
    PrefsStore::SetInt(kDaysCountKey, DaysCount);
    // While the loaded date is still held it is written back, so pausing before a claim does not
    // restart the wait. Without one, the current time is stored.
    const bool kept = _tempLastDate && _tempLastDate->size() >= 4;
    PrefsStore::SetString(kLastRewardDateKey,
                          kept ? *_tempLastDate : core::FormatDateTime(engine::Engine::Current().Now()));
    PrefsStore::Save();
}

bool DailyController::IsOpen() const { return progression::IsShown(DailyRewardPanel); }

// The order matters: the gift needs the old day and multiplier, and the date is dropped before
// saving so that the current time is stamped. After the last day the calendar begins again at 0.
void DailyController::GetReward() {
    progression::SetShown(DailyRewardPanel, false);
    GiveToday();
    _tempLastDate.reset();
    DaysCount += 1;
    if (DaysCount >= MaxDayCount) DaysCount = 0;
    SavePrefs();
    _rewardMult = 1;
}

void DailyController::GiveToday() {
    // The scene may hold fewer cells than the calendar has days; such a day gives nothing, but
    // GetReward still moves on.
    if (DaysCount < 0 || DaysCount >= static_cast<std::int32_t>(AllDailyReward.size())) return;
    const DailyRewardController* today = AllDailyReward[static_cast<std::size_t>(DaysCount)].get();
    if (!today) return;
    const float amount = today->valueReward * static_cast<float>(_rewardMult);
    switch (today->curTypeDaily) {
        case Kind::time_trevel:
            // This only opens the offer, with the amount as seconds; the money is paid when the
            // player takes the result.
            if (AdsController::Instance) AdsController::Instance->OpenTimeTrevelWithoutAds(amount);
            break;
        case Kind::x2_speed: AdsController::curTimeX2Speed += amount; break;
        case Kind::spins:
            // The value loses its fraction before it is multiplied, so 1.5 doubled gives 2 turns,
            // not 3. The counter is static and grows even when no spin controller exists.
            LuckySpinController::howSpin += _rewardMult * static_cast<std::int32_t>(today->valueReward);
            if (LuckySpinController::Instance) LuckySpinController::Instance->RefreshInfo();
            break;
        case Kind::diamonds: {
            // Without a claim button the crystals start from the origin.
            const engine::Vec3 from =
                _claimButton ? _claimButton->gameObject()->transform().position() : engine::Vec3(0);
            progression::CoinEffects::CreateCrystal(from, nullptr, static_cast<std::int32_t>(amount));
            break;
        }
        case Kind::secret_picture:
            progression::LevelHooks::ForceUnlockPicture(progression::LevelUnlocks::kSecretLevel);
            break;
    }
}

void DailyController::GetRewardX2() {
    if (!AdsController::CanWatchVideo()) return;
    AdsController::curAdsType = AdsController::typeAdsReward::X2_DailyBonus;
    const engine::Ref<DailyController> self(this);
    // The callback replaces the common completion, so the gift is granted by GetReward here and
    // not by purpose. If the controller is gone when the ad ends, nothing is given.
    AdsController::ShowVideoReward([self] {
        if (!self) return;
        // Set only once the ad has completed, so an unfinished ad cannot leave a doubled
        // multiplier for an ordinary claim. GetReward sets it back to 1.
        self->_rewardMult = 2;
        self->GetReward();
    });
}

void DailyController::OnApplicationPause(bool paused) {
    if (paused) SavePrefs();
}

void DailyController::OnApplicationQuit() { SavePrefs(); }

void DailyController::RemapReferences(const engine::CloneContext& context) {
    for (auto& cell : AllDailyReward) context.Remap(cell);
    context.Remap(DailyRewardPanel);
    context.Remap(_claimButton);
    context.Remap(_claimX2Button);
}

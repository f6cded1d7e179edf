/*
 * Turns the time since the saved leave time into a money offer and pays it out.
 * CheckOfflineEarnedMoney works out the absence, OfferForAbsence stores the reward and opens the
 * window, and the take methods end in Pay, which credits that stored reward times a multiplier.
 * The pause and focus events feed in separately: they note the clock at leaving, so that time the
 * game kept running can be deducted.
 */
#include "progression/offline/offline_earnings.hpp"

#include <algorithm>
#include <string>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "core/formatting/date_text.hpp"
#include "core/formatting/money_format.hpp"
#include "core/hooks/device_feedback.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

namespace progression {

using engine::PrefsStore;

engine::Ref<OfflineEarnings> OfflineEarnings::Instance;

namespace {

std::string Translate(const char* key) { return LocalizationController::Translate(key); }

// The highest level from 1 to kCapLevels that is unlocked; 1 when none is.
std::int32_t HighestUnlockedLevel() {
    std::int32_t top = 1;
    // Gaps do not end the scan: with only levels 1 and 5 stored as 1, the result is 5.
    for (std::int32_t level = 1; level <= OfflineEarnings::kCapLevels; ++level) {
        if (PrefsStore::GetInt("Gun_" + std::to_string(level), 0) == 1) top = level;
    }
    return top;
}

}  // namespace

void OfflineEarnings::Awake() { Instance = this; }

void OfflineEarnings::OnApplicationPause(bool paused) {
    if (paused) NoteLeave();
}

void OfflineEarnings::OnApplicationFocus(bool focused) {
    if (!focused) NoteLeave();
}

// Pause and focus loss can both come for one departure; the later call simply overwrites the
// earlier mark.
void OfflineEarnings::NoteLeave() { leftAtRealTime_ = engine::Engine::Current().time().unscaledTime; }

double OfflineEarnings::RunningSinceLeave() const {
    // Without a mark, as after a fresh start, nothing is deducted and the whole gap counts as
    // absence.
    return leftAtRealTime_ ? engine::Engine::Current().time().unscaledTime - *leftAtRealTime_ : 0;
}

float OfflineEarnings::CheckOfflineEarnedMoney() {
    const std::string text = PrefsStore::GetString("timeWhenClose", "");
    // Too short to be a date, which includes the empty default when no leave time was ever saved.
    // This returns 0 but leaves the reward field alone.
    if (text.size() < 3) return 0;
    const auto left = core::ParseDateTime(text);
    if (!left) {
        engine::Log::Warning("The saved leave time \"" + text + "\" cannot be read; no offline earnings");
        return reward;
    }
    const auto seconds = engine::Engine::Current().Now().TotalSeconds() - left->TotalSeconds();
    // A clock set back since leaving gives a negative gap. No new offer is made, and the previous
    // reward is returned unchanged.
    if (seconds < 0) {
        engine::Log::Warning("The saved leave time " + text + " lies in the future; no offline earnings");
        return reward;
    }
    // Example: 3600 seconds since the saved time, of which the game ran on for 600, count as an
    // absence of 3000.
    return OfferForAbsence(static_cast<float>(static_cast<double>(seconds) - RunningSinceLeave()));
}

float OfflineEarnings::OfferForAbsence(float seconds) {
    // Exactly 10 seconds is still too short. A window already on screen also blocks a new offer,
    // so the amount the player is looking at cannot change.
    if (seconds <= kMinAbsenceSeconds || progression::IsShown(offlineWindow)) return reward;
    // Only the paid time is limited to maxTimeOffline; the labels below receive the full absence.
    reward = HowMuchReward(std::min(seconds, core::EconomyValues::maxTimeOffline));
    engine::Log::Info("Offline earnings offered: " + core::FormattingNum(reward) + " for " + core::FormatTime(seconds) +
                      " away");
    progression::SetShown(offlineWindow, true);
    FillLabels(seconds);
    return reward;
}

// Reads the reward field, so it must run after the new reward is set. Each label is optional. An
// offer of 200 shows 1000 on both gem labels and 400 on the video label.
void OfflineEarnings::FillLabels(float seconds) {
    if (timeText)
        timeText->SetText(Translate("you_were_away_for") + "\n<color=#3286D6>" + core::FormatTime(seconds) +
                          "</color>");
    if (howMuchEarnText) {
        howMuchEarnText->SetText(Translate("you_earned") + "\n<color=#3286D6>" + core::FormattingNum(reward) +
                                 "</color>");
    }
    const std::string withGems = Translate("get") + " " + core::FormattingNum(reward * kGemMultiplier);
    if (howMuchEarnTextInButton) howMuchEarnTextInButton->SetText(withGems);
    if (howMuchEarnTextInButtonX5) howMuchEarnTextInButtonX5->SetText(withGems);
    if (howGetWithVideoText)
        howGetWithVideoText->SetText(Translate("get") + " " + core::FormattingNum(reward * kAdMultiplier));
    if (maxOfflineTimeText) {
        maxOfflineTimeText->SetText(Translate("max_offline_time") + "\n" +
                                    core::FormatTime(core::EconomyValues::maxTimeOffline));
    }
    if (maxOfflineGearText) {
        maxOfflineGearText->SetText(Translate("max_afk_ammo") + "\n" + std::to_string(core::EconomyValues::curGear) +
                                    "%");
    }
}

float OfflineEarnings::HowMuchReward(float _time) {
    const float minutes = std::min(core::EconomyValues::maxTimeOffline, _time / 60.0f);
    // Example: an income of 20, 10 minutes and a curGear of 10 give 20 * 10 * 10 / 10 = 200 before
    // the cap.
    const float amount =
        core::Wallet::curMoneyInSecond * minutes * static_cast<float>(core::EconomyValues::curGear) / 10.0f;
    // With level 3 as the highest, the cap is 300,000,000. The product is a 32-bit integer; its
    // largest value, 700,000,000 for level 7, still fits.
    const auto cap = static_cast<float>(HighestUnlockedLevel() * kCapPerLevel);
    return amount > cap ? cap : amount;
}

// Does no check of gems or ads, so callers must have settled the price first. The reward field
// keeps its value after paying.
void OfflineEarnings::Pay(std::int32_t multiplier) {
    core::DeviceFeedback::PlayRewardSound();
    core::DeviceFeedback::LightHaptic();
    core::Wallet::AddMoney(static_cast<double>(reward * static_cast<float>(multiplier)));
    CoinEffects::CreateCoin();
    progression::SetShown(offlineWindow, false);
}

void OfflineEarnings::GetOfllineReward(std::int32_t _X) { Pay(_X); }

void OfflineEarnings::GetRewardWithAds() {
    AdsController* ads = AdsController::Instance.get();
    if (!AdsController::CanWatchVideo()) {
        if (ads) ads->ShowNoInternet();
        return;
    }
    // The reward type is set before the video is requested, so that it is in place when the video
    // runs. Nothing is paid here and the window stays open.
    AdsController::curAdsType = AdsController::typeAdsReward::Offline_Reward;
    AdsController::ShowVideoReward();
}

void OfflineEarnings::GetRewardWithCrystals() {
    if (core::Wallet::curGems < kGemPrice) {
        if (AdsController::Instance) AdsController::Instance->ShowBuymore();
        return;
    }
    GetOfllineReward(kGemMultiplier);
    core::Wallet::SubstructGems(kGemPrice);
}

// Unlike GetRewardWithCrystals, which fixes the multiplier at kGemMultiplier, this takes it from
// the caller; the price is the same 5 gems.
void OfflineEarnings::GetOfllineRewardWithGems(std::int32_t _X) {
    if (core::Wallet::curGems < kGemPrice) {
        if (AdsController::Instance) AdsController::Instance->ShowBuymore();
        return;
    }
    core::Wallet::SubstructGems(kGemPrice);
    Pay(_X);
}

void OfflineEarnings::CloseOfflineWindow() { progression::SetShown(offlineWindow, false); }

}  // namespace progression

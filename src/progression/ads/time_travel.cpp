// Time travel: an offer window, a 3-second travel animation and a result
// window; the money (seconds x base income) is paid when the player takes it.

#include <cmath>
#include <string>

#include "core/economy/wallet.hpp"
#include "core/formatting/general_number.hpp"
#include "core/formatting/money_format.hpp"
#include "core/hooks/device_feedback.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

using progression::IsShown;
using progression::SetShown;

namespace {

// Rounds down and prints without decimals, so 90.7 gives "90"; std::to_string on the double itself
// would give "90.700000". The value must fit a long long, since the cast is undefined beyond that
// range.
std::string WholeSeconds(double seconds) { return std::to_string(static_cast<long long>(std::floor(seconds))); }

// The prefix has to open the colour tag that is closed here, so the number is coloured and the
// translated unit after it is not.
std::string SecondsLabel(const std::string& prefix, const std::string& value) {
    return prefix + value + " </color>" + LocalizationController::Translate("sec");
}

// Only the first occurrence is replaced; a text without the placeholder comes back unchanged.
std::string ReplaceFirst(std::string text, const std::string& placeholder, const std::string& value) {
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

// The whole seconds are stored before the video check, because the later steps (window text,
// travel, payout) read tempSecTimeTrevel and not a parameter.
void AdsController::OpenTimeTrevel(float _sec) {
    tempSecTimeTrevel = std::floor(static_cast<double>(_sec));
    core::DeviceFeedback::LightHaptic();
    if (!CanWatchVideo()) {
        ShowNoInternet();
        return;
    }
    const bool withAd = tempSecTimeTrevel == kAdTimeTravelSeconds;
    ShowTimeTrevelWindow(SecondsLabel("<color=#fffff> ", core::FormatFloat(_sec)), withAd, withAd);
    // Reached only once the offer is showing; the early return above leaves the store as it was.
    progression::RewardHooks::CloseStore();
}

// The gem count is ignored and nothing is charged here.
void AdsController::OpenTimeTrevelWithtDiamonds(double _sec, std::int32_t /*_diamonds*/) {
    tempSecTimeTrevel = std::floor(_sec);
    core::DeviceFeedback::LightHaptic();
    const bool withAd = tempSecTimeTrevel == kAdTimeTravelSeconds;
    ShowTimeTrevelWindow(SecondsLabel(" <color=#fffff> ", WholeSeconds(tempSecTimeTrevel)), withAd, withAd);
}

// Passing false twice keeps the ad variant hidden even when the length equals
// kAdTimeTravelSeconds, which makes GetTimeTrevel start the travel directly.
void AdsController::OpenTimeTrevelWithoutAds(float _sec) {
    tempSecTimeTrevel = std::floor(static_cast<double>(_sec));
    core::DeviceFeedback::LightHaptic();
    ShowTimeTrevelWindow(SecondsLabel("  <color=#fffff> ", WholeSeconds(tempSecTimeTrevel)), false, false);
}

// tempSecTimeTrevel must be set before this call, as the no-ad text is built from it and not from
// secondsText.
void AdsController::ShowTimeTrevelWindow(const std::string& secondsText, bool withAd, bool closable) {
    SetShown(_timeTravelAd, withAd);
    SetShown(_timeTravelNoAd, !withAd);
    SetShown(timeTrevel_close_bt, closable);
    if (timeTrevel_sec_text) timeTrevel_sec_text->SetText(secondsText);
    if (!withAd && _timeTravelNoAdText) {
        _timeTravelNoAdText->SetText(WholeSeconds(tempSecTimeTrevel) + " " + LocalizationController::Translate("sec"));
    }
    SetShown(timeTrevel_window, true);
    SetShown(blackScreen, true);
}

void AdsController::GetTimeTrevel(float /*_sec*/) {
    core::DeviceFeedback::LightHaptic();
    // Both conditions are needed: the length alone can also match an offer opened without the ad
    // variant.
    if (tempSecTimeTrevel == kAdTimeTravelSeconds && IsShown(_timeTravelAd)) {
        curAdsType = typeAdsReward::Time_Trevel;
        ShowVideoReward();
        return;
    }
    StartTravel();
}

void AdsController::StartTravel() {
    SetShown(timeTrevel_window, false);
    // A travel won elsewhere (the wheel, the fly box) comes without the offer
    // window, whose opening showed the dimming layer: its windows need it too.
    SetShown(blackScreen, true);
    SetShown(timeTrevel_window_anim, true);
    animState = true;
}

// Meant to be called repeatedly with the elapsed time; it does nothing until StartTravel sets
// animState.
void AdsController::UpdateTravelAnimation(float deltaTime) {
    if (!animState) return;
    timeAnim += deltaTime;
    if (timeAnim <= kTravelAnimationSeconds) return;
    SetShown(timeTrevel_window_anim, false);
    // StartTravel does not reset the timer, so it is cleared here for the next travel to run its
    // full length.
    timeAnim = 0;
    animState = false;
    SetShown(timeTrevel_window_get, true);
    if (timeTrevel_window_get_text) {
        timeTrevel_window_get_text->SetText(
            ReplaceFirst(LocalizationController::Translate("you_time_traveled"), "{0}",
                         "<color=#3286D6>" + WholeSeconds(tempSecTimeTrevel) + " SEC</color>"));
    }
    if (timeTrevel_window_howMuch_get_text) {
        timeTrevel_window_howMuch_get_text->SetText(
            core::FormattingNum(tempSecTimeTrevel * static_cast<double>(core::Wallet::curMoneyInSecond)));
    }
}

// The payout is worked out again from the current income: 3600 s at 2.5 per second adds 9000.
// CloseTimeTrevel leaves tempSecTimeTrevel untouched, so the amount survives the closing.
void AdsController::GetAward() {
    SetShown(timeTrevel_window_get, false);
    CloseTimeTrevel();
    core::Wallet::AddMoney(tempSecTimeTrevel * static_cast<double>(core::Wallet::curMoneyInSecond));
    core::DeviceFeedback::PlayRewardSound();
    core::DeviceFeedback::LightHaptic();
    progression::CoinEffects::CreateCoin();
}

void AdsController::CloseTimeTrevel() {
    SetShown(timeTrevel_window, false);
    SetShown(blackScreen, false);
    core::DeviceFeedback::LightHaptic();
}

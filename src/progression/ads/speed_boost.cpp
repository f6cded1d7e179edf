// The speed boost: while its timer runs the income multiplier gains 1. The
// player fills it 60 s at a time with an ad or gems; the tutorial grants the
// first fill free.

#include <cmath>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "core/formatting/time_span.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

using progression::SetShown;
using progression::SetShownByScale;

// The timer may end slightly below zero: 0.010 s left minus a 0.016 s frame gives -0.006. The
// bonus still holds for that frame and is switched off on the next one.
void AdsController::UpdateSpeedBoost(float deltaTime) {
    if (curTimeX2Speed > 0) {
        curTimeX2Speed -= deltaTime;
        if (sliderSpeed) sliderSpeed->SetFillAmount(curTimeX2Speed / maxTimeX2Speed);
        core::EconomyValues::x2_speed = 1;
    } else {
        core::EconomyValues::x2_speed = 0;
    }
    ShowBoostTimeLeft();
}

// Touches the label only when the whole second changes. Rounding up makes 57.2 s read as 58 and
// 0.3 s as 1, so a running boost does not show zero. The field starts at -2, which matches no
// result, so the first call always sets the visibility.
void AdsController::ShowBoostTimeLeft() {
    if (!speedBoostTimeText) return;
    const int seconds = curTimeX2Speed > 0 ? static_cast<int>(std::ceil(curTimeX2Speed)) : -1;
    if (seconds == shownBoostSeconds_) return;
    shownBoostSeconds_ = seconds;
    SetShown(speedBoostTimeText->gameObject()->parent(), seconds >= 0);
    if (seconds >= 0) speedBoostTimeText->SetText(Kestrix::Interface::xFormats::ToTime(seconds));
}

// Adds to the time left and has no upper limit of its own; the window limits refills by hiding its
// button.
void AdsController::AddBoostTime() { curTimeX2Speed += kBoostSeconds; }

// With the default bar of 300 s and fills of 60 s, the grant button shows while less than 240 s
// are left. The tutorial step then decides whether the offer costs an ad or is free.
void AdsController::OpenSpeedBoost_window() {
    SetShownByScale(speedBoost_window, true);
    SetShown(blackScreen, true);
    if (sliderSpeed) sliderSpeed->SetFillAmount(curTimeX2Speed / maxTimeX2Speed);
    // More is offered only while a whole fill still fits under the bar's top.
    SetShown(speedBoost_Button, curTimeX2Speed < maxTimeX2Speed - kBoostSeconds);
    const std::int32_t step = core::TutorialSteps::CurStepTutor();
    if (step != core::TutorialSteps::kFreeBoostStep) {
        if (SpeedWindowTitle) SpeedWindowTitle->SetText(LocalizationController::Translate("watch"));
        SetShown(SpeedWindowAdIcon, true);
        freeSpeedBoost = false;
    } else if (core::TutorialSteps::HandShowing()) {
        if (SpeedWindowTitle) SpeedWindowTitle->SetText(LocalizationController::Translate("free"));
        SetShown(SpeedWindowAdIcon, false);
        freeSpeedBoost = true;
        // The new step is set before the tutorial is told to go on, so it continues from there and
        // not from the boost step.
        core::TutorialSteps::SetStep(step + 1);
        core::TutorialSteps::NextStepTutur();
    } else {
        core::TutorialSteps::SetTutorialShowed(core::TutorialSteps::kFreeBoostStep);
        core::TutorialSteps::SetStep(core::TutorialSteps::kStoreStep);
    }
}

void AdsController::CloseSpeedBoost_window() {
    SetShown(blackScreen, false);
    // Closing the window during the gem hint skips the rest of that hint: the hand goes away and
    // the store step follows after a delay.
    if (core::TutorialSteps::CurStepTutor() == core::TutorialSteps::kGemBoostStep) {
        core::TutorialSteps::SetStep(core::TutorialSteps::kStoreStep);
        core::TutorialSteps::HideHand();
        core::TutorialSteps::NextTutorWithDelay(core::TutorialSteps::kNextHintDelay);
    }
    SetShownByScale(speedBoost_window, false);
}

// The purpose is noted only once an ad is known to be available, so a failed attempt leaves
// curAdsType as it was.
void AdsController::GetSpeedBoost() {
    if (freeSpeedBoost) {
        engine::Log::Info("STARTING WITHOUT VIDEO!");
        curAdsType = typeAdsReward::X2_Speed;
        // Granted and counted like a watched ad.
        RewardedVideoCallback();
        return;
    }
    engine::Log::Info("STARTING VIDEO!");
    if (!CanWatchVideo()) {
        ShowNoInternet();
        return;
    }
    curAdsType = typeAdsReward::X2_Speed;
    ShowVideoReward();
}

void AdsController::GetSpeedBoostWithGems() {
    if (core::TutorialSteps::CurStepTutor() == core::TutorialSteps::kGemBoostStep &&
        core::TutorialSteps::HandExists()) {
        // Moving the step on here keeps CloseSpeedBoost_window below from treating the purchase as
        // a skipped hint. It happens before the gem check, so the hint ends even when the player
        // has too few gems.
        core::TutorialSteps::SetStep(core::TutorialSteps::kGemBoostStep + 1);
        core::TutorialSteps::HideHand();
    }
    // Exactly 5 gems are enough; with fewer, nothing is deducted and no time is added.
    if (core::Wallet::curGems < kBoostGemPrice) {
        ShowBuymore();
        return;
    }
    core::Wallet::SubstructGems(kBoostGemPrice);
    CloseSpeedBoost_window();
    AddBoostTime();
}

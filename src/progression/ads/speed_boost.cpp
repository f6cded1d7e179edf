// The speed boost: while its timer runs the income multiplier gains 1. The
// player fills it 60 s at a time with an ad or gems; the tutorial grants the
// first fill free.

#include <cmath>

#include "core/formatting/time_span.hpp"
#include "core/game/game_controller.hpp"
#include "core/game/ui_controller.hpp"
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

void AdsController::UpdateSpeedBoost(float deltaTime) {
    if (curTimeX2Speed > 0) {
        curTimeX2Speed -= deltaTime;
        if (sliderSpeed) sliderSpeed->SetFillAmount(curTimeX2Speed / maxTimeX2Speed);
        UiController::x2_speed = 1;
    } else {
        UiController::x2_speed = 0;
    }
    ShowBoostTimeLeft();
}

void AdsController::ShowBoostTimeLeft() {
    if (!speedBoostTimeText) return;
    const int seconds = curTimeX2Speed > 0 ? static_cast<int>(std::ceil(curTimeX2Speed)) : -1;
    if (seconds == shownBoostSeconds_) return;
    shownBoostSeconds_ = seconds;
    SetShown(speedBoostTimeText->gameObject()->parent(), seconds >= 0);
    if (seconds >= 0) speedBoostTimeText->SetText(Kestrix::Interface::xFormats::ToTime(seconds));
}

void AdsController::AddBoostTime() { curTimeX2Speed += kBoostSeconds; }

void AdsController::OpenSpeedBoost_window() {
    SetShownByScale(speedBoost_window, true);
    SetShown(blackScreen, true);
    if (sliderSpeed) sliderSpeed->SetFillAmount(curTimeX2Speed / maxTimeX2Speed);
    // More is offered only while a whole fill still fits under the bar's top.
    SetShown(speedBoost_Button, curTimeX2Speed < maxTimeX2Speed - kBoostSeconds);
    const std::int32_t step = TutorialSteps::CurStepTutor();
    if (step != TutorialSteps::kFreeBoostStep) {
        if (SpeedWindowTitle) SpeedWindowTitle->SetText(LocalizationController::Translate("watch"));
        SetShown(SpeedWindowAdIcon, true);
        freeSpeedBoost = false;
    } else if (TutorialSteps::HandShowing()) {
        if (SpeedWindowTitle) SpeedWindowTitle->SetText(LocalizationController::Translate("free"));
        SetShown(SpeedWindowAdIcon, false);
        freeSpeedBoost = true;
        TutorialSteps::SetStep(step + 1);
        TutorialSteps::NextStepTutur();
    } else {
        TutorialSteps::SetTutorialShowed(TutorialSteps::kFreeBoostStep);
        TutorialSteps::SetStep(TutorialSteps::kStoreStep);
    }
}

void AdsController::CloseSpeedBoost_window() {
    SetShown(blackScreen, false);
    if (TutorialSteps::CurStepTutor() == TutorialSteps::kGemBoostStep) {
        TutorialSteps::SetStep(TutorialSteps::kStoreStep);
        TutorialSteps::HideHand();
        TutorialSteps::NextTutorWithDelay(TutorialSteps::kNextHintDelay);
    }
    SetShownByScale(speedBoost_window, false);
}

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
    if (TutorialSteps::CurStepTutor() == TutorialSteps::kGemBoostStep && TutorialSteps::HandExists()) {
        TutorialSteps::SetStep(TutorialSteps::kGemBoostStep + 1);
        TutorialSteps::HideHand();
    }
    if (GameController::curGems < kBoostGemPrice) {
        ShowBuymore();
        return;
    }
    GameController::SubstructGems(kBoostGemPrice);
    CloseSpeedBoost_window();
    AddBoostTime();
}

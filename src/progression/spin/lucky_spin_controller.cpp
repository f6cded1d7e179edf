/*
 * Runs the lucky wheel from the button press to the paid prize. TurnWheel takes a turn from
 * howSpin and calls StartSpin, which picks the final angle; FixedUpdate rotates the wheel there,
 * stores the resting angle and opens the prize panel. GiveAwardByAngle works out the prize again
 * from that angle and pays it times kofReward, except gems, which CloseYouWinPanel pays. Awake
 * also registers entries to this path in RewardHooks. The turn counters and the multiplier are
 * static, so they do not belong to one instance.
 */
#include "progression/spin/lucky_spin_controller.hpp"

#include <random>

#include "core/economy/wallet.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

using engine::PrefsStore;
using progression::RewardHooks;
using progression::SetShown;
using progression::SpinPrizeKind;

namespace {

constexpr const char* kCountTurnedKey = "countTurned";

std::string Translate(const char* key) { return LocalizationController::Translate(key); }

progression::RandomRange SeededRandom() {
    // The generator sits behind a shared pointer, so copies of this function continue one sequence
    // instead of each repeating it. The upper bound is exclusive: min 0 and max 3 draw 0, 1 or 2,
    // and max must be greater than min.
    return [engine = std::make_shared<std::mt19937>(20261224u)](std::int32_t min, std::int32_t max) {
        return std::uniform_int_distribution<std::int32_t>(min, max - 1)(*engine);
    };
}

// Drops the fraction instead of rounding: 2.9 becomes "2".
std::string Decimal(float value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

engine::Ref<LuckySpinController> LuckySpinController::Instance;
std::int32_t LuckySpinController::howSpin = RewardHooks::kFirstSpins;
std::int32_t LuckySpinController::countTurned = 0;
std::int32_t LuckySpinController::kofReward = 1;
progression::RandomRange LuckySpinController::random = SeededRandom();
std::function<double()> LuckySpinController::ticketsUpgradeCost;

// Restores the initial values given to the statics above; a changed starting value has to be
// changed in both places.
void LuckySpinController::ResetStatics() {
    Instance = nullptr;
    howSpin = RewardHooks::kFirstSpins;
    countTurned = 0;
    kofReward = 1;
    random = SeededRandom();
    ticketsUpgradeCost = nullptr;
}

void LuckySpinController::Awake() {
    Instance = this;
    // The hooks hold a reference and test it before use, because they are stored outside this
    // object.
    const engine::Ref<LuckySpinController> self(this);
    RewardHooks::startSpin = [self] {
        if (self) self->StartSpin();
    };
    RewardHooks::setSpinMultiplier = [](float multiplier) { kofReward = static_cast<std::int32_t>(multiplier); };
    RewardHooks::giveAwardByAngle = [self] {
        if (self) self->GiveAwardByAngle();
    };
    RewardHooks::addSpins = [self](std::int32_t count) {
        // The turns are added even when the controller is gone; only the redraw needs it.
        howSpin += count;
        if (self) self->RefreshInfo();
    };
}

void LuckySpinController::Start() {
    RefreshInfo();
    howSpin = PrefsStore::GetInt(RewardHooks::kSpinsKey, RewardHooks::kFirstSpins);
    countTurned = PrefsStore::GetInt(kCountTurnedKey, 0);
    // Keeps the wheel's own tilt, since FixedUpdate rewrites all three angles and changes only z.
    if (spinGO) startAngle = spinGO->transform().localEulerAngles();
    StartTask(BadgeLoop());
    if (spin_bt_text) _startFontColor = spin_bt_text->color();
    // Drawn with the loaded counter at once, not only at the first opening.
    RefreshInfo();
}

void LuckySpinController::OnDestroy() {
    // Clears the pointer only if it is still this object, so a controller that has already taken
    // over stays registered.
    if (Instance.get() == this) Instance = nullptr;
}

engine::TimedTask LuckySpinController::BadgeLoop() {
    while (true) {
        // Waiting comes first in the loop, so the continue below cannot spin without a pause when
        // the label is missing.
        co_await engine::WaitForSeconds(kBadgeSeconds);
        if (!counterSpin_text) continue;
        // At zero the text is left alone, because the badge around it is hidden.
        if (howSpin > 0) counterSpin_text->SetText(std::to_string(howSpin));
        SetShown(counterSpin_text->gameObject()->parent(), howSpin > 0);
    }
}

// Switches the buttons between two states. With 3 turns left the main button reads 3 and the word
// for spin, and the gem button and ad icon are hidden; with none left it offers a video turn and
// both appear.
void LuckySpinController::RefreshInfo() {
    const bool free = howSpin > 0;
    if (spin_bt_text) {
        spin_bt_text->SetText(free ? std::to_string(howSpin) + " " + Translate("spin") : Translate("free"));
        spin_bt_text->SetColor(free ? engine::Color::White() : _startFontColor);
    }
    if (spin_bt) spin_bt->SetSprite(free ? spin_bt_noads : spin_bt_ads);
    SetShown(spin_diamonds_bt, !free);
    SetShown(_adsIcon, !free);
}

bool LuckySpinController::IsOpen() const { return progression::IsShownByScale(winodow); }

void LuckySpinController::OpenWinow() {
    // Drops a multiplier left from an earlier prize, so a doubled reward does not carry over to
    // the next spin.
    kofReward = 1;
    progression::SetShownByScale(winodow, true);
    RefreshInfo();
    if (core::TutorialSteps::CurStepTutor() != kSpinTutorialStep) return;
    // If the tutorial hand is showing, opening the window completes the step and moves on;
    // otherwise the step is only marked as shown.
    if (core::TutorialSteps::HandShowing()) {
        core::TutorialSteps::SetStep(kSpinTutorialStep + 1);
        core::TutorialSteps::NextStepTutur();
    } else {
        core::TutorialSteps::SetTutorialShowed(kSpinTutorialStep);
    }
}

void LuckySpinController::CloseWindow() {
    progression::SetShownByScale(winodow, false);
    // StartSpin hid both buttons, so they are brought back here. The next OpenWinow hides the gem
    // button again if turns are left.
    if (spin_bt) SetShown(spin_bt->gameObject(), true);
    SetShown(spin_diamonds_bt, true);
}

void LuckySpinController::TurnWheel() {
    if (_isStarted) return;
    // Without a turn, this only requests a video or shows the no-internet notice; no counter
    // changes.
    if (howSpin <= 0) {
        if (AdsController::CanWatchVideo()) {
            AdsController::curAdsType = AdsController::typeAdsReward::Spin;
            AdsController::ShowVideoReward();
        } else if (AdsController::Instance) {
            AdsController::Instance->ShowNoInternet();
        }
        return;
    }
    howSpin -= 1;
    PrefsStore::SetInt(RewardHooks::kSpinsKey, howSpin);
    countTurned += 1;
    PrefsStore::SetInt(kCountTurnedKey, countTurned);
    // The spent turn is saved before the wheel moves, so quitting during the spin does not give it
    // back.
    PrefsStore::Save();
    StartSpin();
}

void LuckySpinController::GetSpinWithGems() {
    // Tested before the gems are taken: TurnWheel would refuse during a spin, and the gems would
    // already be gone.
    if (_isStarted) return;
    if (core::Wallet::curGems < kGemTurnPrice) {
        if (AdsController::Instance) AdsController::Instance->ShowBuymore();
        CloseWindow();
        return;
    }
    core::Wallet::SubstructGems(kGemTurnPrice);
    // The bought turn goes through the normal counter and TurnWheel uses it up at once, so 0 turns
    // become 1 and then 0 again.
    howSpin += 1;
    TurnWheel();
}

// Takes no turn itself; TurnWheel does that beforehand, while the startSpin hook comes straight
// here. The final angle is fixed now, so the result is decided before the wheel moves.
void LuckySpinController::StartSpin() {
    _currentLerpRotationTime = 0;
    _sectorsAngles = progression::kSectorsAngles;
    const float pick = progression::DrawSpinPick(countTurned, random);
    engine::Log::Info("randomFinalAngle_" +
                      Decimal(progression::LandingValue(-(pick + progression::kSpinExtraDegrees))));
    _isStarted = true;
    _finalAngle = -(pick + progression::kSpinExtraDegrees);
    if (spin_bt) SetShown(spin_bt->gameObject(), false);
    SetShown(spin_diamonds_bt, false);
}

void LuckySpinController::FixedUpdate() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::Time::fixedDeltaTime();
    if (_currentLerpRotationTime > progression::kSpinSeconds) {
        _isStarted = false;
        // The time is clamped to the full duration, so the last step is computed for the exact end
        // and not for a moment beyond it.
        _currentLerpRotationTime = progression::kSpinSeconds;
    }
    const float z = progression::WheelAngle(_startAngle, _finalAngle, _currentLerpRotationTime);
    if (spinGO) spinGO->transform().SetLocalEulerAngles({startAngle.x, startAngle.y, z});
    if (!_isStarted) {
        // The resting angle serves twice: it selects the prize, and it is where the next spin
        // starts.
        _startAngle = progression::LandingValue(_finalAngle);
        OpenPrizePanel();
    }
}

// Only announces the prize and pays nothing. It sets tempReward, valueRewardForLabel and the gem
// flag, which WonText and CloseYouWinPanel use later, so it must run before them.
void LuckySpinController::OpenPrizePanel() {
    SetShown(x2RewardPanel, true);
    const progression::SpinPrize prize = progression::PrizeAt(_startAngle);
    valueRewardForLabel = prize.value;
    _lastSpinWinIsDiamond = prize.kind == SpinPrizeKind::Gems;
    engine::SpritePtr icon;
    switch (prize.kind) {
        case SpinPrizeKind::TimeTravel:
            tempReward = Translate("sec_short") + " " + Translate("time_travel");
            icon = icoForTimeTrevel;
            break;
        case SpinPrizeKind::Gems:
            tempReward = Translate("diamonds");
            icon = icoForDiamonds;
            break;
        case SpinPrizeKind::FreeTurn:
            tempReward = Translate("spin");
            icon = icoForFreeSpin;
            break;
        case SpinPrizeKind::SpeedBoost:
            tempReward = Translate("sec") + " " + Translate("2x_speed_energy");
            icon = icoForX2Speed;
            break;
    }
    if (icoLink) icoLink->SetSprite(icon);
    if (luckySpin_youwin_Text) luckySpin_youwin_Text->SetText(tempReward);
    if (howMuchlabel) howMuchlabel->SetText(WonText(valueRewardForLabel));
}

std::string LuckySpinController::WonText(float value) const {
    return Translate("you_won") + "\n " + Decimal(value) + " " + tempReward;
}

void LuckySpinController::GetReward() {
    SetShown(x2RewardPanel, false);
    GiveAwardByAngle();
}

void LuckySpinController::GetRewardX2() {
    if (!AdsController::CanWatchVideo()) {
        if (AdsController::Instance) AdsController::Instance->ShowNoInternet();
        return;
    }
    // The type is set before the request so the video's reward can be matched to this prize. The
    // award is not given here.
    AdsController::curAdsType = AdsController::typeAdsReward::X2_Reward_LuckySpin;
    AdsController::ShowVideoReward();
    SetShown(x2RewardPanel, false);
}

void LuckySpinController::GiveAwardByAngle() {
    const progression::SpinPrize prize = progression::PrizeAt(_startAngle);
    // A prize value of 10 with a multiplier of 2 pays 20.
    const float amount = prize.value * static_cast<float>(kofReward);
    switch (prize.kind) {
        case SpinPrizeKind::TimeTravel:
            if (AdsController::Instance) {
                AdsController::Instance->tempSecTimeTrevel = amount;
                AdsController::Instance->GetTimeTrevel(amount);
            }
            break;
        case SpinPrizeKind::SpeedBoost: AdsController::curTimeX2Speed += amount; break;
        case SpinPrizeKind::FreeTurn: howSpin += kofReward; break;
        // Nothing is credited yet: CloseYouWinPanel pays the gems, with coins of light or not,
        // when the panel is closed.
        case SpinPrizeKind::Gems: break;
    }
    engine::Log::Info("GiveAwardByAngle " + Decimal(_startAngle));
    RefreshInfo();
    CloseWindow();
    if (core::TutorialSteps::CurStepTutor() == kGalleryTutorialStep) StartTask(GalleryUpgradeChecker());
    // Time travel ends here without the win panel; the other prizes show it with the multiplied
    // amount.
    if (prize.kind == SpinPrizeKind::TimeTravel) return;
    SetShown(luckySpin_youwin_Panel, true);
    if (luckySpin_youwin_Text) luckySpin_youwin_Text->SetText(WonText(amount));
}

void LuckySpinController::CloseYouWinPanel() {
    if (_lastSpinWinIsDiamond && luckySpin_youwin_Panel) {
        // Uses the multiplier as it stands at closing, so it must not change between the award and
        // this call.
        const auto gems = static_cast<std::int32_t>(static_cast<float>(kofReward) * valueRewardForLabel);
        progression::CoinEffects::CreateCrystal(luckySpin_youwin_Panel->transform().position(), nullptr, gems);
    }
    // Paid once: closing again, or another prize, pays nothing more.
    _lastSpinWinIsDiamond = false;
    SetShown(luckySpin_youwin_Panel, false);
}

engine::TimedTask LuckySpinController::GalleryUpgradeChecker() {
    co_await engine::WaitForSeconds(kGalleryCheckDelay);
    // While no cost function is set the condition stays false, so the tutorial waits until one is
    // set and the money covers the cost.
    co_await engine::WaitUntil([] { return ticketsUpgradeCost && core::Wallet::curMoney >= ticketsUpgradeCost(); });
    core::TutorialSteps::SetStep(kGalleryTutorialStep + 1);
    core::TutorialSteps::NextStepTutur();
}

void LuckySpinController::OpenWinowX2RewardPanel() { SetShown(x2RewardPanel, true); }

void LuckySpinController::CloseWindowX2RewardPanel() { SetShown(x2RewardPanel, false); }

void LuckySpinController::RemapReferences(const engine::CloneContext& context) {
    context.Remap(spinGO);
    context.Remap(winodow);
    context.Remap(spin_bt);
    context.Remap(spin_bt_text);
    context.Remap(_adsIcon);
    context.Remap(spin_diamonds_bt);
    context.Remap(counterSpin_text);
    context.Remap(x2RewardPanel);
    context.Remap(icoLink);
    context.Remap(howMuchlabel);
    context.Remap(luckySpin_youwin_Panel);
    context.Remap(luckySpin_youwin_Text);
}

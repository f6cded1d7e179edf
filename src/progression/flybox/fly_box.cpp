/*
 * Runs the cycle of the flying bonus box and pays what its window shows. A timed loop advances the
 * saved bonus index, flies the box and pauses while the window is open. ShowFlyRewardWindow turns
 * the index into texts, pictures and an amount kept in RewardHooks; GetFlyReward later reads that
 * amount but takes the kind from the index again. The two agree only because the index stands
 * still while the window shows.
 */
#include "progression/flybox/fly_box.hpp"

#include <random>
#include <string>

#include "core/economy/wallet.hpp"
#include "core/formatting/shrink.hpp"
#include "core/hooks/device_feedback.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/tap/tap_boost.hpp"
#include "progression/window_display.hpp"

namespace progression {
namespace {

using Kestrix::Numbers::xShrink;

// The generator sits behind a shared_ptr so that copies of the returned function continue one
// sequence instead of each repeating it. Each call to SeededRange starts that sequence from the
// beginning.
std::function<float(float, float)> SeededRange() {
    return [engine = std::make_shared<std::mt19937>(51u)](float min, float max) {
        return std::uniform_real_distribution<float>(min, max)(*engine);
    };
}

std::string Seconds(std::int64_t seconds) { return std::to_string(seconds) + " sec"; }

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

engine::Vec3 PositionOf(const std::vector<engine::Ref<engine::RectTransform>>& pivots) {
    if (pivots.empty()) return engine::Vec3(0);
    const auto last = static_cast<float>(pivots.size() - 1);
    const auto index = static_cast<std::size_t>(std::lround(FlyBox::randomRange(0, last)));
    // The clamp keeps the index inside the list even if a replaced randomRange returns more than
    // the maximum it was given.
    const auto& pivot = pivots[std::min(index, pivots.size() - 1)];
    return pivot ? pivot->gameObject()->transform().position() : engine::Vec3(0);
}

}  // namespace

engine::Ref<FlyBox> FlyBox::Instance;
std::function<float(float, float)> FlyBox::randomRange = SeededRange();

void FlyBox::ResetStatics() {
    Instance = nullptr;
    randomRange = SeededRange();
}

void FlyBox::Awake() {
    Instance = this;
    // The loop adds one before use, so counting from -1 makes Gems, index 0, the first bonus. The
    // loop reads this variable without a check, so it must exist before Start launches it.
    LastBonusId.emplace("LastBonusId", -1);
    const engine::Ref<FlyBox> self(this);
    // The hook is not cleared in OnDestroy; testing the reference makes a late call do nothing
    // once the box is gone.
    RewardHooks::getFlyReward = [self] {
        if (self) self->GetFlyReward();
    };
}

void FlyBox::Start() {
    ShowBox(false);
    StartTask(StartFlyBoxAnim());
}

void FlyBox::OnDestroy() {
    // Cleared only if it still points here, so a newer box that took over in Awake stays
    // registered.
    if (Instance.get() == this) Instance = nullptr;
}

// Folds a value outside 0 to 3, such as the initial -1, to 0, because the result indexes the
// sprite arrays.
std::int32_t FlyBox::BonusId() const {
    const std::int32_t id = LastBonusId ? LastBonusId->Value() : 0;
    return id >= 0 && id < kBonusCount ? id : 0;
}

void FlyBox::ShowBox(bool shown) {
    if (_flyRewardObject) SetShown(_flyRewardObject->gameObject(), shown);
}

bool FlyBox::WindowShowing() const { return IsShown(_flyRewardWindowObject); }

engine::TimedTask FlyBox::StartFlyBoxAnim() {
    while (true) {
        // The pause is 51 to 75 s: the base 50 plus a draw from 1 to 25.
        co_await engine::WaitForSeconds(kBaseWaitSeconds + randomRange(1, 25));
        std::int32_t next = LastBonusId->Value() + 1;
        // After index 3 the sum is 4, which wraps to 0, so the bonuses repeat in order.
        if (next >= kBonusCount) next = 0;
        LastBonusId->Value(next);
        LastBonusId->Save();
        // The index has already moved and been saved, so a pass without a ready ad uses up its
        // bonus and the next pass offers the following one.
        if (!AdsController::CanWatchVideo()) continue;
        if (_flyRewardIcon) _flyRewardIcon->SetSprite(_flyRewardIcons[static_cast<std::size_t>(BonusId())]);
        const engine::Vec3 start = PositionOf(startPivots);
        const engine::Vec3 end = PositionOf(endPivots);
        if (_flyRewardObject) _flyRewardObject->gameObject()->transform().SetPosition(start);
        ShowBox(true);
        // About 1,000 steps of 0.01 s make the flight last ten seconds or more. Opening the window
        // ends it early.
        for (float i = 0; i <= 1 && !WindowShowing(); i += kStepFraction) {
            if (_flyRewardObject) _flyRewardObject->gameObject()->transform().SetPosition(engine::Lerp(start, end, i));
            co_await engine::WaitForSeconds(kStepSeconds);
        }
        ShowBox(false);
        // Holds the index still while the window is open; moving on would let GetFlyReward pay one
        // kind with the amount of another.
        co_await engine::WaitWhile([this] { return WindowShowing(); });
    }
}

void FlyBox::ShowFlyRewardWindow() {
    const std::int32_t id = BonusId();
    std::int64_t amount = 0;
    switch (id) {
        case Gems:
            amount = 3;
            SetText(_flyRewardWindowValue, "+ " + std::to_string(amount));
            SetText(_flyRewardWindowGetValue, std::to_string(amount));
            SetText(_flyRewardWindowAdValue, std::to_string(amount * 4));
            SetText(_flyRewardWindowTitle, "You just found");
            SetText(_flyRewardWindowX, "X4");
            break;
        case Money:
            // Wide enough for any income: the window pays what it shows.
            amount = static_cast<std::int64_t>(core::Wallet::curMoneyInSecond * kMoneySecondsOfIncome);
            SetText(_flyRewardWindowValue, xShrink::Shrink(amount));
            SetText(_flyRewardWindowGetValue, xShrink::Shrink(amount));
            SetText(_flyRewardWindowAdValue, xShrink::Shrink(amount * 4));
            SetText(_flyRewardWindowTitle, "");
            SetText(_flyRewardWindowX, "X4");
            break;
        case TapBoost:
            amount = 5;
            SetText(_flyRewardWindowValue, std::to_string(amount) + " sec x100 paint on tap");
            SetText(_flyRewardWindowGetValue, Seconds(amount));
            SetText(_flyRewardWindowAdValue, Seconds(amount * 3));
            SetText(_flyRewardWindowTitle, "");
            SetText(_flyRewardWindowX, "X3");
            break;
        default:
            amount = 30;
            SetText(_flyRewardWindowValue, "+ " + std::to_string(amount) + " sec Time Travel");
            SetText(_flyRewardWindowGetValue, Seconds(amount));
            SetText(_flyRewardWindowAdValue, Seconds(amount * 4));
            SetText(_flyRewardWindowTitle, "You just found");
            SetText(_flyRewardWindowX, "X4");
            break;
    }
    // The plain amount is stored, not the multiplied one on the ad button: for gems 3, not 12.
    RewardHooks::LastFlyReward = amount;
    RewardHooks::LastFlyRewardType = id;
    const auto index = static_cast<std::size_t>(id);
    for (const auto& icon : _flyRewardWindowIcons) {
        if (icon) icon->SetSprite(_flyRewardIcons[index]);
    }
    for (const auto& object : _flyRewardButtonIcons) SetShown(object, id == Gems);
    if (_flyRewardWindowPicture) _flyRewardWindowPicture->SetSprite(_flyRewardWindowPictures[index]);
    SetShown(_flyRewardWindowObject, true);
}

void FlyBox::GetFlyReward() {
    core::DeviceFeedback::LightHaptic();
    // Read at the moment of payment, so a value changed since the window opened is the one used.
    const std::int64_t amount = RewardHooks::LastFlyReward;
    switch (BonusId()) {
        case Gems: {
            const engine::Vec3 from =
                _flyRewardWindowObject ? _flyRewardWindowObject->transform().position() : engine::Vec3(0);
            // Nothing is added to the wallet here; each gem pays when it arrives, after the window
            // has closed.
            CoinEffects::CreateCrystal(from, nullptr, static_cast<std::int32_t>(amount));
            break;
        }
        case Money:
            core::Wallet::AddMoney(static_cast<double>(amount));
            CoinEffects::CreateCoin();
            break;
        case TapBoost:
            // Inside this class the bare name TapBoost means the enumerator, so the class needs
            // its namespace.
            if (progression::TapBoost::Instance) progression::TapBoost::Instance->ProductionMult();
            break;
        default:
            if (AdsController::Instance) {
                AdsController::Instance->tempSecTimeTrevel = static_cast<double>(amount);
                AdsController::Instance->GetTimeTrevel(static_cast<float>(amount));
            }
            break;
    }
    SetShown(_flyRewardWindowObject, false);
}

void FlyBox::GetAdFlyReward() {
    if (!AdsController::CanWatchVideo()) return;
    core::DeviceFeedback::LightHaptic();
    // ShowVideoReward takes no argument, so the kind of reward has to be in this static before the
    // call.
    AdsController::curAdsType = AdsController::typeAdsReward::X4_Bonus;
    AdsController::ShowVideoReward();
}

void FlyBox::CloseFlyRewardWindow() { SetShown(_flyRewardWindowObject, false); }

void FlyBox::RemapReferences(const engine::CloneContext& context) {
    context.Remap(_flyRewardObject);
    context.Remap(_flyRewardIcon);
    for (auto& pivot : startPivots) context.Remap(pivot);
    for (auto& pivot : endPivots) context.Remap(pivot);
    context.Remap(_flyRewardWindowObject);
    context.Remap(_flyRewardWindowTitle);
    context.Remap(_flyRewardWindowX);
    context.Remap(_flyRewardWindowValue);
    context.Remap(_flyRewardWindowGetValue);
    context.Remap(_flyRewardWindowAdValue);
    context.Remap(_flyRewardWindowPicture);
    for (auto& icon : _flyRewardWindowIcons) context.Remap(icon);
    for (auto& object : _flyRewardButtonIcons) context.Remap(object);
}

}  // namespace progression

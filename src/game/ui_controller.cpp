/*
 * Runs the painting screen's counters, its add-money tap and its saving on leaving. Awake wires
 * the hooks other modules call and starts the repeating text tasks; Start then does what needs the
 * slots built. Money and completion are redrawn by tasks that restart themselves, and the
 * completion pass also decides when a finished picture starts the level change. Taps pay into the
 * wallet shared through GameController's statics, while pause, focus loss and quit all go through
 * SavePrefs.
 */
#include "game/ui_controller.hpp"

#include <algorithm>
#include <string>

#include "core/formatting/date_text.hpp"
#include "core/formatting/general_number.hpp"
#include "core/formatting/money_format.hpp"
#include "core/formatting/percent_format.hpp"
#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "core/saves/checked_prefs.hpp"
#include "core/pool/pool_manager.hpp"
#include "core/settings/game_settings.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "gallery/picture_hooks.hpp"
#include "game/game_controller.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_label.hpp"
#include "production/level_assembly_hooks.hpp"
#include "production/level_progress.hpp"
#include "production/production_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "text/localization/localization_controller.hpp"

using engine::PrefsStore;

std::string UiController::pathToPrefabCoin = progression::CoinEffects::kCoinPath;
engine::Ref<UiController> UiController::Instance;

// The part lists are emptied through PartLists, so a list added there is also cleared here and in
// Awake.
void UiController::ResetStatics() {
    ResetEconomy();
    allUiPartyContainers.clear();
    for (auto* lists : PartLists()) lists->clear();
    curTypeGunPartyInPrefab = 0;
    curTypeGunPartyInPrefab_before = 0;
    ResetTutorialStatics();
}

std::string UiController::FormattingNum(float num) { return core::FormattingNum(num); }
std::string UiController::FormattingNum(double num) { return core::FormattingNum(num); }
std::string UiController::FormatTime(float time) { return core::FormatTime(time); }

void UiController::Awake() {
    Instance = this;
    for (auto* lists : PartLists()) lists->clear();
    const engine::Ref<UiController> self(this);
    // The hooks outlive this call, so each captures a Ref and tests it before use instead of
    // relying on a bare this.
    production::ProductionHooks::focusOnOpendParty = [self](UiPartyContainer& target) {
        if (self) self->FocusOnOpendParty(&target);
    };
    gallery::PictureHooks::currentLevelPercent = production::CurrentLevelPercent;
    // Yields null while the object is inactive as well as when it is gone, so callers must be
    // ready for no host.
    gallery::PictureHooks::taskHost = [self]() -> engine::Component* {
        return self && self->gameObject()->activeInHierarchy() ? self.get() : nullptr;
    };
    WireGalleryHooks();
    RefreshProgresText();
    if (rotator) startRotator = rotator->transform().rotation();
    SubscribeUpgradeMark();
    _GameController = GetComponent<GameController>();
    // The saved prestige values are read before UpdatePR starts, so the timer counts on from them
    // and not from zero.
    curPrestigeLvl = core::LoadCheckedFloat("curPrestigeLvl", 0);
    tempPrestige = core::LoadCheckedFloat("tempPrestige", 0);
    PR_time = core::LoadCheckedFloat("PR_time", 0);
    StartTask(UpdatePR());
    SetLevelHooks();
    InitTutor();
}

void UiController::Start() {
    CheckOfflineEarnedMoney();
    engine::GetInput().simulateMouseWithTouches = true;
    if (engine::GameObject* coins = engine::Engine::Current().Find("panel_for_coins")) {
        panelForCoin = coins->transform().rect();
    }
    StartRewards();
    RefreshMoneyText();
    // The slots are built by now: the first frame shows the picture's completion
    // and, once the frame's updates have settled the speed boost, the income.
    DrawCompletion();
    StartTask(FirstIncomeText());
    GlobalSecondX = GameSettings::isZodo ? 100 : 1;
    if (secondX_label) secondX_label->SetText("X" + std::to_string(GlobalSecondX));
    // Points earned in an earlier run can be banked at once.
    if (tempPrestige >= 1) ShowPrestigeButton();
    if (LocalizationController* localization = LocalizationController::Instance.get()) {
        languageSubscription_ = localization->OnLanguageChanged.Subscribe([self = engine::Ref<UiController>(this)] {
            if (self) self->TranslateSlotNames();
        });
    }
}

void UiController::SavePrefs() {
    // While the production boost is on, the unboosted value goes back into cellProduction before
    // the store is flushed. The flag stays set, so a second save in a row just assigns the same
    // value again.
    if (_prodMultActiveted) cellProduction = _originProduction;
    PrefsStore::SetFloat("PR_time", PR_time);
    PrefsStore::SetFloat("curPrestigeLvl", curPrestigeLvl);
    PrefsStore::SetFloat("tempPrestige", tempPrestige);
    PrefsStore::SetString("timeWhenClose", core::FormatDateTime(engine::Engine::Current().Now()));
    PrefsStore::Save();
}

// One call is enough to keep the text current, since MoneyText starts itself again after each
// pass.
void UiController::RefreshMoneyText() { StartTask(MoneyText()); }

void UiController::RefreshProgresText() { StartTask(ProgressText()); }

// Money, picture name and tap value are drawn at once, the income half a second later; the next
// pass then begins straight away, so each is refreshed about twice a second.
engine::TimedTask UiController::MoneyText() {
    if (_curMoney) _curMoney->SetText(FormattingNum(GameController::curMoney));
    if (const GunPartyPrefab* picture = CurrentPicture(); picture && nameGun) nameGun->text = picture->nameGun;
    if (cellProductionText) cellProductionText->SetText("+" + FormattingNum(cellProduction));
    co_await engine::WaitForSeconds(0.5);
    DrawIncome();
    StartTask(MoneyText());
}

engine::TimedTask UiController::FirstIncomeText() {
    co_await engine::NextFrame();
    DrawIncome();
}

void UiController::DrawIncome() {
    const float multiplier = IncomeMultiplier();
    if (_curSeconds) {
        _curSeconds->SetText("<color=#182F3D>" + FormattingNum(GameController::curMoneyInSecond * multiplier) + " / " +
                             LocalizationController::Translate("sec") + "</color>");
    }
    if (multiplierLabel) {
        std::string text = core::FormatFloat(multiplier) + "x";
        // The formatted number may carry a decimal comma; the label always shows a point, so
        // "1,5x" becomes "1.5x".
        std::replace(text.begin(), text.end(), ',', '.');
        multiplierLabel->SetText(text);
    }
}

float UiController::CurrentLevelProgress() const { return production::CurrentLevelPercent(); }

engine::TimedTask UiController::ProgressText() {
    co_await engine::WaitForSeconds(1);
    const float percent = DrawCompletion();
    // The next pass is started before the finish check, so the counter keeps running whatever the
    // level change does.
    StartTask(ProgressText());
    OnCurrentPictureProgress(percent);
}

float UiController::DrawCompletion() {
    const float percent = CurrentLevelProgress();
    if (curProgress) curProgress->text = core::FormatPercent2(percent) + "%";
    // The ring takes a fraction, so 45 percent fills 0.45 of it.
    if (circleProgress) circleProgress->SetFillAmount(percent / 100.0f);
    return percent;
}

// Called about once a second with the latest percentage. Neither the stored "designed_" mark nor
// _changeLevelLaunched is set here, so the level change itself must set one of them to stop the
// next pass from launching it again.
void UiController::OnCurrentPictureProgress(float percent) {
    if (percent < production::kLevelFinishedPercent) return;
    const std::int32_t level = GameController::IdCurGunSelect();
    if (PrefsStore::GetInt("designed_" + std::to_string(level), 0) != 0 || _changeLevelLaunched) return;
    if (PrefsStore::GetInt("SecondPlay", 0) == 1 && PrefsStore::GetInt("GalleryTutorShowed", 0) == 0) {
        // Marked as shown before the hint opens, so it appears once at most, and only when
        // "SecondPlay" is 1.
        PrefsStore::SetInt("GalleryTutorShowed", 1);
        production::LevelAssemblyHooks::ShowGalleryTutor();
    }
    production::LevelAssemblyHooks::ChangeLevel(level);
}

// With onlyUpdate the pooled label keeps its parent and place and only its text changes. An empty
// pool result skips the whole effect.
void UiController::UpdateProductionText(bool onlyUpdate) {
    engine::GameObject* label = PoolManager::GetObject("label");
    if (!label) return;
    if (!onlyUpdate && addMoneyButton) {
        // From just above the button, each tap beside and above the last, so rapid
        // taps fan out to the right (the button sits at the screen's left edge).
        constexpr engine::Vec2 kFan[] = {{0, 0}, {52, 24}, {104, 6}, {26, 44}, {78, 32}};
        // The tap is counted before this runs, so the first tap takes entry 1 and the fifth wraps
        // to entry 0. On a button 100 high, the first label sits at x 52, y 50 + 6 + 24 = 80.
        const engine::Vec2 fan = kFan[static_cast<std::size_t>(countBulletClick) % std::size(kFan)];
        label->SetParent(addMoneyButton->gameObject(), false);
        label->transform().SetLocalPosition({fan.x, addMoneyButton->size().y * 0.5f + 6 + fan.y, 10});
        label->transform().SetLocalScale(engine::Vec3(1));
        label->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    if (auto* text = label->GetComponentInChildren<engine::Label>())
        text->SetText("+" + FormattingNum(cellProduction));
}

void UiController::ClickAddMoneyButton() {
    if (addMoneyButton) {
        auto& button = addMoneyButton->gameObject()->transform();
        engine::tween::PunchScale(button, engine::Vec3(0.2f), 0.1f, 10, 1);
        // Aims for the normal size over a longer time than the punch, so overlapping punches from
        // quick taps do not leave the button enlarged.
        engine::tween::Scale(button, 1.0f, 0.5f);
    }
    GameController::AddMoney(static_cast<double>(cellProduction));
    ++countBulletClick;
    core::DeviceFeedback::PlaySoundAmmo();
    core::DeviceFeedback::LightHaptic();
    if (psCoin) psCoin->Play();
    // The counter already includes this tap, so the third one moves the tutorial on. The step is
    // stored first because NextStepTutur shows whichever step is current.
    if (countBulletClick > 2 && core::TutorialSteps::CurStepTutor() == core::TutorialSteps::kTapStep) {
        core::TutorialSteps::SetStep(core::TutorialSteps::kTapStep + 1);
        core::TutorialSteps::NextStepTutur();
    }
    UpdateProductionText(false);
}

void UiController::Update() {
    if (!animationCompletedPlayed && rotator) {
        auto& turntable = rotator->transform();
        // Each frame covers this share of the remaining turn, about 1/60 at 60 frames a second, so
        // the turntable slows as it nears rest. The cap at 1 keeps a frame longer than a second
        // from turning past it.
        const float t = std::min(engine::Time::deltaTime(), 1.0f);
        turntable.SetRotation(engine::Slerp(turntable.rotation(), startRotator, t));
    }
    if (GameController::developerKeys && engine::GetInput().GetKeyDown(engine::Key::P)) FillCurrentLevelForTesting();
    HideHandNotToBeShown();
    FirstUpgradeHintFollowsHand();
}

void UiController::OnApplicationPause(bool paused) {
    if (paused) {
        SavePrefs();
    } else {
        CheckOfflineEarnedMoney();
    }
}

// One departure can bring both a pause and a focus loss, and one return both opposites, so
// SavePrefs and CheckOfflineEarnedMoney must tolerate being run twice in a row.
void UiController::OnApplicationFocus(bool focused) {
    if (focused) {
        CheckOfflineEarnedMoney();
    } else {
        SavePrefs();
    }
}

void UiController::OnApplicationQuit() { SavePrefs(); }

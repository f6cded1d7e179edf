// The tutorial: the step kept in the store, the hand moving from control to
// control with its two hint panels, the delayed showings and the checker.

#include <cmath>
#include <string>

#include "core/hooks/tutorial_steps.hpp"
#include "core/settings/game_settings.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/level_assembly_hooks.hpp"
#include "production/level_progress.hpp"
#include "production/production_hooks.hpp"
#include "production/ui_party_container.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "text/tutorial/tutorial_objects.hpp"

using engine::GameObject;
using engine::PrefsStore;
namespace names = text::TutorialObjects;

// These references are shared by the whole tutorial: InitTutor fills most of them, Target fills a
// pivot found empty, and ResetTutorialStatics clears them all.
engine::Ref<engine::RectTransform> UiController::tutorHand;
engine::Ref<GameObject> UiController::unlockPartyInfoPanel_for_hand_bullet;
engine::Ref<GameObject> UiController::unlockPartyInfoPanel_for_hand_firstUpgrade;
engine::Ref<GameObject> UiController::pivot_for_Bullet;
engine::Ref<GameObject> UiController::pivot_for_FirstUpgrade;
engine::Ref<GameObject> UiController::pivot_for_x2Speed;
engine::Ref<GameObject> UiController::pivot_for_x2Speed_bt;
engine::Ref<GameObject> UiController::pivot_for_TimeTrevel;
engine::Ref<GameObject> UiController::pivot_for_TimeTrevel_bt;
engine::Ref<GameObject> UiController::pivot_for_LuckySpin;
engine::Ref<GameObject> UiController::pivot_for_LuckySpin_bt;
engine::Ref<GameObject> UiController::pivot_for_Gallery;
engine::Ref<GameObject> UiController::pivot_for_GalleryUpgrade;

namespace {

// Both values live in PrefsStore, so step and permission outlast a run; renaming a key would make
// the saved value read as its default.
constexpr const char* kStepKey = "curStepTutor";
constexpr const char* kNeedShowKey = "_needShowTutorial";
constexpr float kHandMoveSeconds = 1;
constexpr float kFirstShowDelay = 0.5f;
// The scale is a float, so a window counts as collapsed at or below this small limit rather than
// at exactly 0.
constexpr float kCollapsedScale = 1e-4f;

// The steps by number, and when the checker shows them.
enum Step : std::int32_t {
    // The number itself is what the store keeps, so renumbering a step would send a saved game to
    // a different one. Steps 4, 6 and 8 point inside the window that the step before each of them
    // opens.
    kTap = 1,
    kFirstUpgrade = 2,
    kSpeed = 3,
    kSpeedGrant = 4,
    kTimeTravel = 5,
    kTimeTravelBuy = 6,
    kSpin = 7,
    kSpinTurn = 8,
    kGallery = 9,
    kGalleryUpgrade = 10,
    kGalleryAfterPicture = 11,
};
// The three times are compared with the one counter timerTutor, so they are not waits added to
// each other: time travel is due 20 counted seconds after the speed step, not 60.
constexpr std::int32_t kSpeedAfterSeconds = 40;
constexpr std::int32_t kTimeTravelAfterSeconds = 60;
constexpr std::int32_t kSpinAfterSeconds = 90;
constexpr std::int32_t kSpinsThatSkipTheWheel = 2;
constexpr float kGalleryFromPercent = 50;
constexpr float kGalleryUpgradeFromPercent = 99;

bool SecondPlay() { return PrefsStore::GetInt("SecondPlay", 0) == 1; }

// Each step has its own flag, for example "TutorialShowed_3" for the speed step.
std::string ShowedKey(std::int32_t id) { return "TutorialShowed_" + std::to_string(id); }

// An object of the live scenes by name, shown or not (the first shown one first).
GameObject* FindAnyByName(const std::string& name) {
    // The engine's own search goes first; the walk over the live scenes is for what it does not
    // return. A root is compared by its own name before its children are searched.
    engine::Engine& engine = engine::Engine::Current();
    if (GameObject* shown = engine.Find(name)) return shown;
    for (engine::Scene* scene : engine.scenes()) {
        if (!scene->live()) continue;
        for (const auto& root : scene->roots()) {
            if (root->name() == name) return root.get();
            if (GameObject* found = root->FindInChildren(name)) return found;
        }
    }
    return nullptr;
}

// The search runs only while the field is empty. A miss leaves it empty, so the next call tries
// again, which suits objects that appear later.
GameObject* Target(engine::Ref<GameObject>& field, const char* name) {
    if (!field) field = FindAnyByName(name);
    return field.get();
}

GameObject* Hand() { return UiController::tutorHand ? UiController::tutorHand->gameObject() : nullptr; }

// Reads the hand's own flag, not whether its parents are visible: a hand on a hidden tab still
// counts as showing, and the checker does not place it again.
bool HandShowing() {
    const GameObject* hand = Hand();
    return hand && hand->activeSelf();
}

void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The hint panels explain the hand, so they go with it.
void HideHand() {
    if (GameObject* hand = Hand()) hand->SetActive(false);
    Show(UiController::unlockPartyInfoPanel_for_hand_bullet, false);
    Show(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade, false);
}

// Makes the hand a child of the target where it stands on the screen; from
// a collapsed window (scaled to 0) it has no place there and starts on the target.
void AttachHand(GameObject& hand, GameObject& target) {
    // Position and scale have to be read before SetParent, while they still describe the hand
    // under its old parent.
    const engine::Vec3 at = hand.transform().position();
    const bool placed = hand.transform().lossyScale().x > kCollapsedScale && std::isfinite(at.x) && std::isfinite(at.y);
    hand.SetParent(&target, placed);
    if (!placed) hand.transform().SetLocalPosition(engine::Vec3(0));
    // Set after the change of parent, so whatever local scale the hand had before, it is drawn at
    // the scale of its new target.
    hand.transform().SetLocalScale(engine::Vec3(1));
}

// The hand flies to the target over a second and then stays with it, turned
// as the target is turned; a missing target leaves the step without a hand.
void MoveHandTo(GameObject* target) {
    GameObject* hand = Hand();
    if (!hand) return;
    if (!target) {
        hand->SetActive(false);
        return;
    }
    AttachHand(*hand, *target);
    hand->SetActive(true);
    engine::tween::Move(hand->transform(), target->transform().position(), kHandMoveSeconds);
    engine::tween::LocalRotate(hand->transform(), engine::Quat(1, 0, 0, 0), kHandMoveSeconds);
}

// The first step's way: a child of the target first, then along its layout
// to the target's own anchored position.
void MoveHandFirst(GameObject* target) {
    GameObject* hand = Hand();
    if (!hand) return;
    // The flight ends at an anchored position, which only a target with a rect has; one without is
    // treated like a missing target.
    if (!target || !target->transform().rect()) {
        hand->SetActive(false);
        return;
    }
    AttachHand(*hand, *target);
    hand->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    hand->SetActive(true);
    engine::tween::AnchorPos(*UiController::tutorHand, target->transform().rect()->anchoredPosition(),
                             kHandMoveSeconds);
}

// The steps inside a window (the speed boost's, the store's, the wheel's) are
// kept when the game quits with it open; the next run starts with it closed,
// so the hand goes back to the button that opens it instead of into nothing
// (and the step with it, as closing the window would). A hand not to be shown
// leaves the step as it is.
void ShowInWindow(GameObject* target, std::int32_t opener) {
    // Example: step 4 was saved and the window is closed, so its button has scale 0. Step 3 is
    // stored and NextStepTutur runs again, now pointing at the opener. The opener steps never come
    // back here, so the nesting ends after one round. A missing target falls through to
    // MoveHandTo, which hides the hand.
    if (target && target->transform().lossyScale().x <= kCollapsedScale && UiController::NeedShowTutorial()) {
        UiController::SetCurStepTutor(opener);
        UiController::NextStepTutur();
        return;
    }
    MoveHandTo(target);
}

// The upgrade button of the current level's first slot: the slots are built
// after the controller, so it is looked up when it is pointed at.
GameObject* FirstUpgradeTarget() {
    // A negative index becomes a huge unsigned number here and fails the size check below, so it
    // never reaches the list.
    const auto level = static_cast<std::size_t>(GameController::IdCurGunSelect());
    const auto& levels = UiController::allUiPartyContainers;
    if (level < levels.size() && !levels[level].empty() && levels[level].front()) {
        // Looked up afresh on every call, because the current level may have changed. When the
        // level has no first slot, the earlier reference stays and is returned.
        UiController::pivot_for_FirstUpgrade = levels[level].front()->gameObject()->FindInChildren(names::kFirstUpgrade);
    }
    return UiController::pivot_for_FirstUpgrade.get();
}

// Measures the first level whichever one is selected. With no levels built yet it gives 0, which
// keeps both gallery steps waiting in the checker.
float FirstPictureProgress() {
    const auto& levels = UiController::allUiPartyContainers;
    return levels.empty() ? 0.0f : production::LevelProgressPercent(levels.front());
}

}  // namespace

// The default counts only while no step has been stored: 1 for a first play, and -1, which shows
// no step, for a second play.
std::int32_t UiController::curStepTutor() { return PrefsStore::GetInt(kStepKey, SecondPlay() ? -1 : kTap); }

void UiController::SetCurStepTutor(std::int32_t step) { PrefsStore::SetInt(kStepKey, step); }

bool UiController::NeedShowTutorial() { return PrefsStore::GetInt(kNeedShowKey, 1) == 1; }

void UiController::SetNeedShowTutorial(bool show) { PrefsStore::SetInt(kNeedShowKey, show ? 1 : 0); }

bool UiController::TutorialShowed(std::int32_t id) { return PrefsStore::GetInt(ShowedKey(id), 0) == 1; }

void UiController::SetTutorialShowed(std::int32_t id) { PrefsStore::SetInt(ShowedKey(id), 1); }

// Shows the stored step and does not move past it, except where a step is already marked as shown.
// Steps are otherwise advanced by SetCurStepTutor, so callers store the new step first and call
// this afterwards.
void UiController::NextStepTutur() {
    // On a second play the steps are not shown, but a hand resting on the gallery button as the
    // returning player's hint is left alone.
    if (!Hand() || SecondPlay()) {
        if (!ReturningPlayerGalleryHint()) HideHand();
        return;
    }
    const std::int32_t step = curStepTutor();
    if (step < 0) HideHand();
    switch (step) {
        case kTap:
            MoveHandFirst(Target(pivot_for_Bullet, names::kBullet));
            Show(unlockPartyInfoPanel_for_hand_bullet, true);
            break;
        case kFirstUpgrade:
            MoveHandTo(FirstUpgradeTarget());
            Show(unlockPartyInfoPanel_for_hand_bullet, false);
            Show(unlockPartyInfoPanel_for_hand_firstUpgrade, true);
            break;
        case kSpeed:
            // Skipping only stores the next step and points at nothing. With timerTutor at 41,
            // step 5 is stored and the checker shows it once the counter passes 60.
            if (TutorialShowed(kSpeed)) {
                SetCurStepTutor(kTimeTravel);
                break;
            }
            MoveHandTo(Target(pivot_for_x2Speed, names::kX2Speed));
            Show(unlockPartyInfoPanel_for_hand_firstUpgrade, false);
            break;
        case kSpeedGrant: ShowInWindow(Target(pivot_for_x2Speed_bt, names::kX2SpeedButton), kSpeed); break;
        case kTimeTravel:
            if (TutorialShowed(kTimeTravel)) {
                SetCurStepTutor(kSpin);
                break;
            }
            MoveHandTo(Target(pivot_for_TimeTrevel, names::kTimeTravel));
            break;
        case kTimeTravelBuy:
            ShowInWindow(Target(pivot_for_TimeTrevel_bt, names::kTimeTravelButton), kTimeTravel);
            break;
        case kSpin:
            if (TutorialShowed(kSpin)) {
                SetCurStepTutor(kGallery);
                break;
            }
            // With no spin to use, the step stays at 7 and the hand is not moved; the checker asks
            // again every second while no hand is showing.
            if (LuckySpinController::howSpin >= 1) MoveHandTo(Target(pivot_for_LuckySpin, names::kLuckySpin));
            break;
        case kSpinTurn: ShowInWindow(Target(pivot_for_LuckySpin_bt, names::kLuckySpinButton), kSpin); break;
        case kGallery:
        // Both steps point at the same button, but the checker has no condition for step 11, so
        // that one appears only when NextStepTutur is called for it.
        case kGalleryAfterPicture: MoveHandTo(Target(pivot_for_Gallery, names::kGallery)); break;
        case kGalleryUpgrade:
            if (TutorialShowed(kGalleryUpgrade)) {
                HideHand();
                break;
            }
            MoveHandTo(Target(pivot_for_GalleryUpgrade, names::kGalleryUpgrade));
            break;
        default: break;
    }
}

void UiController::NextTutorWithDelay(float seconds) {
    if (UiController* ui = Instance.get()) ui->tutorDelay_ = ui->StartTask(ui->NextTutorAfter(seconds));
}

// The step is read after the wait, so what appears is the step stored by then, not the one current
// when the delay began.
engine::TimedTask UiController::NextTutorAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    NextStepTutur();
}

void UiController::StopTutorDelay() {
    if (UiController* ui = Instance.get(); ui && ui->tutorDelay_) ui->StopTask(ui->tutorDelay_);
}

// The panels are found before the hand because HideHand, used in the early return, hides them too.
// In that branch no hooks are set and no checker starts.
void UiController::InitTutor() {
    unlockPartyInfoPanel_for_hand_bullet = FindAnyByName(names::kBulletHint);
    unlockPartyInfoPanel_for_hand_firstUpgrade = FindAnyByName(names::kFirstUpgradeHint);
    Show(unlockPartyInfoPanel_for_hand_bullet, false);
    Show(unlockPartyInfoPanel_for_hand_firstUpgrade, false);
    GameObject* hand = FindAnyByName(names::kHand);
    // A hand object without a rect counts as no hand, since Hand() goes through this reference.
    tutorHand = hand ? hand->transform().rect() : nullptr;
    if (GameSettings::isZodo) {
        HideHand();
        return;
    }
    Target(pivot_for_Bullet, names::kBullet);
    Target(pivot_for_x2Speed, names::kX2Speed);
    Target(pivot_for_x2Speed_bt, names::kX2SpeedButton);
    Target(pivot_for_TimeTrevel, names::kTimeTravel);
    Target(pivot_for_TimeTrevel_bt, names::kTimeTravelButton);
    Target(pivot_for_LuckySpin, names::kLuckySpin);
    Target(pivot_for_LuckySpin_bt, names::kLuckySpinButton);
    Target(pivot_for_Gallery, names::kGallery);
    Target(pivot_for_GalleryUpgrade, names::kGalleryUpgrade);
    SetTutorialHooks();
    StartTask(CheckStepTutor());
    NextTutorWithDelay(kFirstShowDelay);
}

void UiController::SetTutorialHooks() {
    using core::TutorialSteps;
    TutorialSteps::currentStep = curStepTutor;
    TutorialSteps::setStep = SetCurStepTutor;
    TutorialSteps::nextStepTutur = NextStepTutur;
    TutorialSteps::nextTutorWithDelay = NextTutorWithDelay;
    TutorialSteps::setTutorialShowed = SetTutorialShowed;
    TutorialSteps::tutorialShowed = TutorialShowed;
    TutorialSteps::handExists = [] { return Hand() != nullptr; };
    TutorialSteps::handShowing = HandShowing;
    TutorialSteps::hideHand = HideHand;
    TutorialSteps::setNeedShowTutorial = SetNeedShowTutorial;
    // Acts only at step 2, so later upgrades change nothing. Step 3 is stored before the delay
    // starts, and the delayed call then points at the speed button without waiting for the
    // checker's 40 seconds.
    production::ProductionHooks::firstUpgradeTutorial = [] {
        if (curStepTutor() != kFirstUpgrade || !Hand()) return;
        SetCurStepTutor(kSpeed);
        HideHand();
        Show(unlockPartyInfoPanel_for_hand_firstUpgrade, false);
        NextTutorWithDelay(TutorialSteps::kNextHintDelay);
    };
    // The hook holds a reference that it tests on each call, so it does nothing once the
    // controller is gone.
    const engine::Ref<UiController> self(this);
    production::LevelAssemblyHooks::showGalleryTutor = [self] {
        if (self) self->ShowGalleryTutor();
    };
}

// True only while the hand is a child of the gallery button, which is where ShowGalleryTutor puts
// it, on a second play with the tutorial still allowed.
bool UiController::ReturningPlayerGalleryHint() {
    const GameObject* hand = Hand();
    return hand && hand->activeSelf() && pivot_for_Gallery && hand->parent() == pivot_for_Gallery.get() &&
           SecondPlay() && NeedShowTutorial();
}

void UiController::HideHandNotToBeShown() {
    if (!HandShowing()) return;
    if (!NeedShowTutorial() || (SecondPlay() && !ReturningPlayerGalleryHint())) HideHand();
}

// The hint speaks of the first row of the list: another tab (or the gallery)
// hides that row and the hand on it, and the hint goes with them until it is back.
void UiController::FirstUpgradeHintFollowsHand() {
    // Compares the hand's own flag with its visibility in the hierarchy: own flag on but a parent
    // hidden means the hint goes off. SetActive is called only on a change.
    const GameObject* hand = Hand();
    GameObject* hint = unlockPartyInfoPanel_for_hand_firstUpgrade.get();
    if (!hint || !hand || !hand->activeSelf() || curStepTutor() != kFirstUpgrade) return;
    const bool shown = hand->activeInHierarchy();
    if (hint->activeSelf() != shown) hint->SetActive(shown);
}

// Ignores the stored step and the timers, so it also works on a second play, where NextStepTutur
// would show no step.
void UiController::ShowGalleryTutor() {
    if (!NeedShowTutorial()) {
        HideHand();
        return;
    }
    MoveHandTo(Target(pivot_for_Gallery, names::kGallery));
}

// What this switches on is the lucky spin object; the hand itself is not touched.
void UiController::ActiveTutorHand() { Show(Target(pivot_for_LuckySpin, names::kLuckySpin), true); }

engine::TimedTask UiController::CheckStepTutor() {
    // Waits at most one frame for the hand. If there is still none, the loop runs on, and
    // NextStepTutur handles the missing hand by itself.
    if (!Hand()) co_await engine::NextFrame();
    for (;;) {
        // Real time, so the count goes on at the same pace when game time is slowed or paused.
        co_await engine::WaitForSecondsRealtime(1);
        // The counter stands still during steps 1 and 2, so the times above run from the first
        // upgrade and not from the start of the game.
        if (curStepTutor() > kFirstUpgrade) ++timerTutor;
        const float progress = FirstPictureProgress();
        // Each condition reads the step again, so a step skipped here can be followed by the next
        // one in the same round. Once the hand is showing, the remaining conditions fail.
        if (curStepTutor() == kSpeed && timerTutor > kSpeedAfterSeconds && !HandShowing()) NextStepTutur();
        if (curStepTutor() == kTimeTravel && timerTutor > kTimeTravelAfterSeconds && !HandShowing()) {
            // Two turns of the wheel take the tutorial from step 5 straight to 9, passing over the
            // time travel steps as well as the wheel's.
            if (LuckySpinController::countTurned >= kSpinsThatSkipTheWheel) {
                SetCurStepTutor(kGallery);
            } else {
                NextStepTutur();
            }
        }
        if (curStepTutor() == kSpin && timerTutor > kSpinAfterSeconds && !HandShowing()) NextStepTutur();
        // Exactly 50 percent is not enough here, while the gallery upgrade below already appears
        // at exactly 99.
        if (curStepTutor() == kGallery && progress > kGalleryFromPercent && !HandShowing()) NextStepTutur();
        if (curStepTutor() == kGalleryUpgrade && progress >= kGalleryUpgradeFromPercent && !HandShowing()) {
            NextStepTutur();
        }
    }
}

// Target searches only for empty fields, so references left from an earlier run would keep it from
// finding the new objects.
void UiController::ResetTutorialStatics() {
    tutorHand = nullptr;
    for (engine::Ref<GameObject>* field :
         {&unlockPartyInfoPanel_for_hand_bullet, &unlockPartyInfoPanel_for_hand_firstUpgrade, &pivot_for_Bullet,
          &pivot_for_FirstUpgrade, &pivot_for_x2Speed, &pivot_for_x2Speed_bt, &pivot_for_TimeTrevel,
          &pivot_for_TimeTrevel_bt, &pivot_for_LuckySpin, &pivot_for_LuckySpin_bt, &pivot_for_Gallery,
          &pivot_for_GalleryUpgrade}) {
        *field = nullptr;
    }
}

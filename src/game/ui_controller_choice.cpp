// Switching the current level, the level list, and the celebration of a
// finished picture.

#include <string>

#include "core/hooks/tutorial_steps.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/ui/rich_label.hpp"
#include "production/level_assembly_hooks.hpp"
#include "production/level_progress.hpp"
#include "production/ui_party_container.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/levels/level_hooks.hpp"
#include "progression/levels/level_unlocks.hpp"
#include "progression/window_display.hpp"
#include "text/localization/localization_controller.hpp"

namespace {

// ChangeLevel waits this long for Poly pictures alone; other picture types run to the end of that
// task without a pause.
constexpr float kPolyCelebrationSeconds = 5;
constexpr std::int32_t kLevelListTutorialStep = 8;
constexpr std::int32_t kAfterCelebrationTutorialStep = 11;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The hooks are static and can be called at any time, so those that capture the controller test
// the reference on each call. Once it is empty they do nothing, and levelName returns an empty
// string.
void UiController::SetLevelHooks() {
    const engine::Ref<UiController> self(this);
    production::LevelAssemblyHooks::changeLevel = [self] {
        if (self) self->StartTask(self->ChangeLevel());
    };
    progression::LevelHooks::levelPercent = [](std::int32_t level) {
        // The cast also deals with negative levels: -1 becomes a huge unsigned value, fails the
        // size test and gives 0 percent.
        const auto l = static_cast<std::size_t>(level);
        return l < allUiPartyContainers.size() ? production::LevelProgressPercent(allUiPartyContainers[l]) : 0.0f;
    };
    progression::LevelHooks::levelName = [self](std::int32_t level) {
        const auto l = static_cast<std::size_t>(level);
        if (!self || l >= self->tempAllGuns.size() || !self->tempAllGuns[l]) return std::string();
        return self->tempAllGuns[l]->nameGun;
    };
    progression::LevelHooks::choiseGun = [self] {
        if (self) self->ChoiseGun();
    };
    progression::LevelHooks::openChoiseGunPanel = [self](bool open) {
        if (self) self->OpenChoiseGunPanel(open);
    };
    progression::LevelHooks::showBuymore = [] {
        if (AdsController::Instance) AdsController::Instance->ShowBuymore();
    };
}

// Switches slots and pictures to the level in IdCurGunSelect, which must therefore hold the new
// level before this call. Every picture is hidden first and the current one shown afterwards, so
// an index without a picture leaves none visible.
void UiController::ChoiseGun() {
    const std::int32_t current = GameController::IdCurGunSelect();
    for (std::size_t i = 0; i < allUiPartyContainers.size(); ++i) {
        const bool isCurrent = static_cast<std::int32_t>(i) == current;
        for (const auto& slot : allUiPartyContainers[i]) {
            if (slot) slot->gameObject()->SetActive(isCurrent);
        }
    }
    for (const auto& picture : GameController::allGunsCreate) {
        if (picture) picture->SetActive(false);
    }
    const auto level = static_cast<std::size_t>(current);
    if (level < GameController::allGunsCreate.size() && GameController::allGunsCreate[level]) {
        GameController::allGunsCreate[level]->SetActive(true);
    }
    SetParty(0);
    // A finished level has no slot to open: its rows show by the tab in use.
    if (production::LevelProgressPercent(CurrentLevelSlots()) >= production::kLevelFinishedPercent) {
        OpenAllContainersForParty(curTypeGunPartyInPrefab);
    }
    // The tab bar shows the same icons and names for every level, so it is
    // not redrawn here (its redraw would capitalise three of the four names).
}

// Returns a reference, so an index out of range needs a list that outlives the call; the static
// empty one serves. Don't keep the result across a resize of allUiPartyContainers.
const std::vector<engine::Ref<UiPartyContainer>>& UiController::CurrentLevelSlots() const {
    static const std::vector<engine::Ref<UiPartyContainer>> none;
    const auto level = static_cast<std::size_t>(GameController::IdCurGunSelect());
    return level < allUiPartyContainers.size() ? allUiPartyContainers[level] : none;
}

void UiController::OpenChoiseGunPanel() { OpenChoiseGunPanel(!ChoiseGunPaneState); }

void UiController::OpenChoiseGunPanel(bool _state) {
    // The comparison is strict: at step 8 nothing moves, while at step 9 with a hand present the
    // step becomes 10. Closing the panel advances the tutorial just as opening does.
    if (core::TutorialSteps::CurStepTutor() > kLevelListTutorialStep && core::TutorialSteps::HandExists()) {
        core::TutorialSteps::SetStep(core::TutorialSteps::CurStepTutor() + 1);
        core::TutorialSteps::NextStepTutur();
        core::TutorialSteps::HideHand();
    }
    ChoiseGunPaneState = _state;
    progression::SetShownByScale(choiseGunPanel, _state);
}

// Completes and saves the current level, then celebrates. The flag _changeLevelLaunched stays up
// for the whole run, which lasts beyond one go only for a Poly picture.
engine::TimedTask UiController::ChangeLevel() {
    _changeLevelLaunched = true;
    for (const auto& slot : CurrentLevelSlots()) {
        if (!slot) continue;
        // Any slot still short of its maximum is filled up before it is redrawn and saved, so the
        // stored values agree with a finished picture.
        slot->curProgres = slot->maxProgres;
        slot->RefreshInfo();
        slot->SavePrefs();
    }
    const GunPartyPrefab* picture = CurrentPicture();
    // Kept as a bool because it decides both the windows here and the wait at the end; the picture
    // pointer is not used after that wait.
    const bool poly = picture && picture->MyType == ArtType::Poly;
    if (!poly) {
        Show(blackScreenForWindow, true);
        Show(congratulation_panel, true);
    }
    if (confiti_ps) {
        confiti_ps->gameObject()->SetActive(true);
        confiti_ps->Play();
    }
    if (Congratulation_text) {
        Congratulation_text->SetText(LocalizationController::Translate("you_have_designed") + "<color=#3286D6> " +
                                     (picture ? picture->nameGun : std::string()) + "</color>,");
    }
    // Written before the wait, so the level counts as designed even if the task never resumes.
    engine::PrefsStore::SetInt(progression::LevelUnlocks::DesignedKey(GameController::IdCurGunSelect()), 1);
    if (poly) co_await engine::WaitForSeconds(kPolyCelebrationSeconds);
    _changeLevelLaunched = false;
}

void UiController::CloseCongratulation_panel() {
    Show(congratulation_panel, false);
    if (confiti_ps) confiti_ps->gameObject()->SetActive(false);
    Show(blackScreenForWindow, false);
    // Closing the panel again after a later level leaves the tutorial alone, because step 11 then
    // counts as shown.
    if (!core::TutorialSteps::TutorialShowed(kAfterCelebrationTutorialStep)) {
        core::TutorialSteps::SetStep(kAfterCelebrationTutorialStep);
        core::TutorialSteps::NextStepTutur();
    }
}

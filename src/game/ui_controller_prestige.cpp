// Prestige: the timer that earns points, the window with its confirmation
// step, and the reset that banks the points and starts the game over.

#include <string>

#include "core/hooks/device_feedback.hpp"
#include "core/settings/game_settings.hpp"
#include "gallery/gun_party_in_prefab.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/prestige/prestige_reset.hpp"
#include "progression/prestige/prestige_text.hpp"
#include "text/localization/localization_controller.hpp"

namespace {

// A window that is not set is skipped, so the callers need no test of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The prestige button is the parent of its label.
engine::GameObject* PrestigeButton(const engine::Ref<engine::Label>& label) {
    // Null when there is no label or its object has no parent; callers test before use.
    return label ? label->gameObject()->parent() : nullptr;
}

}  // namespace

// One tick of the prestige timer, which starts its successor as its last act. One call therefore
// keeps the timer going; a second call would run another alongside it and earn points twice as
// fast.
engine::TimedTask UiController::UpdatePR() {
    // Real time is used, so a changed game time scale does not alter the rate.
    co_await engine::WaitForSecondsRealtime(1);
    if (GameSettings::isZodo) co_await engine::NextFrame();
    PR_time += 1;
    if (PR_time >= progression::kSecondsPerPrestigePoint) {
        tempPrestige += 1;
        ShowPrestigeButton();
        // An open window follows the point just earned.
        if (prestigeMain_window && prestigeMain_window->activeSelf()) RefreshPrestigeWindowText();
        PR_time = 0;
    }
    StartTask(UpdatePR());
}

void UiController::ShowPrestigeButton() {
    if (labelOnButton) labelOnButton->SetText(progression::PrestigeMultiplierText(tempPrestige));
    if (engine::GameObject* button = PrestigeButton(labelOnButton)) button->SetActive(true);
}

void UiController::OpenPrestigeWindow() {
    core::DeviceFeedback::LightHaptic();
    Show(blackScreenForWindow, true);
    Show(prestigeMain_window, true);
    RefreshPrestigeWindowText();
}

void UiController::RefreshPrestigeWindowText() {
    if (prestigeMain_infoText) {
        prestigeMain_infoText->SetText(
            progression::PrestigeWindowText(curPrestigeLvl, tempPrestige, LocalizationController::Translate));
    }
}

void UiController::ClosePrestigeWindow() {
    Show(blackScreenForWindow, false);
    Show(prestigeMain_window, false);
}

// The dark backdrop from OpenPrestigeWindow stays up while the windows are swapped;
// CloseWarningWindow removes it with both of them.
void UiController::OpenWarningWindow() {
    Show(prestigeMain_window, false);
    Show(prestigeWarning_window, true);
}

void UiController::CloseWarningWindow() {
    Show(blackScreenForWindow, false);
    Show(prestigeMain_window, false);
    Show(prestigeWarning_window, false);
}

void UiController::GetPrestige() {
    Show(LoaderPanelGO, true);
    CloseWarningWindow();
    // The points are added before the erase, which is given the new total to keep: level 3 with 2
    // earned points is passed on as 5. The earned points are then cleared so they cannot be banked
    // twice. The reload comes last because the objects in memory still hold the old progress.
    curPrestigeLvl += tempPrestige;
    tempPrestige = 0;
    progression::PrestigeReset::EraseKeepingSurvivors(curPrestigeLvl, GameController::curGems);
    if (engine::GameObject* button = PrestigeButton(labelOnButton)) button->SetActive(false);
    ReloadSavedGame();
}

// The order matters: the controller's values and the slots are read back before the level and tab
// are chosen, since ChoiseParty looks for unfinished slots. Listeners are told last, so they see
// the finished state.
void UiController::ReloadSavedGame() {
    GameController::LoadPrefs();
    ReloadProgress();
    GameController::SetIdCurGunSelect(0);
    ChoiseGun();
    ChoiseParty(1);
    GameController::OnRefreshReceived.Invoke();
    GameController::OnGemsChanged.Invoke();
}

void UiController::ReloadProgress() {
    for (const auto& level : allUiPartyContainers) {
        for (const auto& slot : level) {
            if (!slot) continue;
            engine::GameObject* row = slot->gameObject();
            // The row is active while its slot loads and is hidden afterwards, whatever it was
            // before. ReloadSavedGame then calls ChoiseParty, which shows the rows of the open tab
            // again.
            row->SetActive(true);
            slot->LoadPrefs();
            row->SetActive(false);
        }
    }
    for (const auto& button : allUiUpgradeContainer) {
        if (button) button->LoadPrefs();
    }
    // Switched on and off again, each slot redraws what it shows.
    constexpr std::size_t kRedrawnLevels = 4;
    for (std::size_t level = 0; level < kRedrawnLevels; ++level) {
        for (auto* lists : {&allGunPartyInPrefab_butt, &allGunPartyInPrefab_bulk, &allGunPartyInPrefab_burrel}) {
            // With fewer levels than the redraw limit, the missing ones are skipped; with more,
            // only levels 0 to 3 are switched on and off here.
            if (level >= lists->size()) continue;
            for (const gallery::PartEntryRef& entry : (*lists)[level]) {
                if (!entry || !entry->selfUiPartyContainer) continue;
                entry->selfUiPartyContainer->SetActive(true);
                entry->selfUiPartyContainer->SetActive(false);
            }
        }
    }
}

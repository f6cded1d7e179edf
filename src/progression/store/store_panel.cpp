/*
 * Opens, closes and scrolls the store and keeps the tutorial in step with it. OpenStoreInNeedPos
 * and OpenStoreTimeTrevel can move the tutorial from kStoreStep to kInStoreStep, and CloseStore
 * moves it back if it is still there; OpenStore leaves the tutorial alone. Other code reaches the
 * panel through Instance, set in Awake.
 */
#include "progression/store/store_panel.hpp"

#include "core/hooks/tutorial_steps.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/window_display.hpp"

namespace progression {

engine::Ref<StorePanel> StorePanel::Instance;

void StorePanel::Awake() { Instance = this; }

bool StorePanel::IsOpen() const { return progression::IsShownByScale(storePanel); }

void StorePanel::OpenStore() {
    if (RewardHooks::GalleryIsOpen()) return;
    progression::SetShownByScale(storePanel, true);
    engine::Canvas::ForceUpdateCanvases();
    ScrollTo(1);
}

void StorePanel::OpenStoreInNeedPos() {
    engine::Canvas::ForceUpdateCanvases();
    progression::SetShownByScale(storePanel, true);
    if (core::TutorialSteps::CurStepTutor() == core::TutorialSteps::kStoreStep) {
        core::TutorialSteps::SetStep(core::TutorialSteps::kInStoreStep);
        core::TutorialSteps::NextStepTutur();
    }
}

void StorePanel::OpenStoreTimeTrevel() {
    engine::Canvas::ForceUpdateCanvases();
    progression::SetShownByScale(storePanel, true);
    ScrollTo(kTimeTravelPosition);
    // Stops leftover scroll inertia, which would carry the view away from the position just set.
    if (storePanelSR) storePanelSR->StopMovement();
    progression::SetShown(storePanel, true);
    if (core::TutorialSteps::CurStepTutor() != core::TutorialSteps::kStoreStep) return;
    // With the hand on screen the tutorial goes on inside the store. Without it the store step is
    // marked as shown and the tutorial moves to kAfterStoreStep.
    if (core::TutorialSteps::HandShowing()) {
        core::TutorialSteps::SetStep(core::TutorialSteps::kInStoreStep);
        core::TutorialSteps::NextStepTutur();
    } else {
        core::TutorialSteps::SetTutorialShowed(core::TutorialSteps::kStoreStep);
        core::TutorialSteps::SetStep(core::TutorialSteps::kAfterStoreStep);
    }
}

void StorePanel::CloseStore() {
    progression::SetShownByScale(storePanel, false);
    if (core::TutorialSteps::CurStepTutor() == core::TutorialSteps::kInStoreStep) {
        core::TutorialSteps::SetStep(core::TutorialSteps::kStoreStep);
        core::TutorialSteps::NextStepTutur();
    }
}

void StorePanel::ScrollTo(float value) {
    if (!storePanelSR) return;
    storePanelSR->SetVerticalNormalizedPosition(1);
    storePanelSR->SetVerticalNormalizedPosition(value);
    engine::Canvas::ForceUpdateCanvases();
}

}  // namespace progression

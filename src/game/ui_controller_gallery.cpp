// The level switch on the UI controller and what the gallery asks of the
// painting screen: any level's completion and name, the switch itself, the
// level list.

#include <string>

#include "core/hooks/tutorial_steps.hpp"
#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/level_progress.hpp"
#include "production/ui_party_container.hpp"
#include "production/visibility.hpp"

namespace {

// Past this step of the tutorial, moving the level list moves the tutorial on.
constexpr std::int32_t kLevelListTutorialStep = 8;

}  // namespace

void UiController::ChoiseGun() {
    const std::int32_t current = GameController::IdCurGunSelect();
    for (std::size_t i = 0; i < allUiPartyContainers.size(); ++i) {
        for (const auto& slot : allUiPartyContainers[i]) production::SetShown(slot.get(), static_cast<std::int32_t>(i) == current);
        if (i < GameController::allGunsCreate.size()) production::SetShown(GameController::allGunsCreate[i].get(), false);
    }
    if (current >= 0 && static_cast<std::size_t>(current) < GameController::allGunsCreate.size()) {
        production::SetShown(GameController::allGunsCreate[static_cast<std::size_t>(current)].get(), true);
    }
    SetParty(0);
    RefreshDownPanel();
}

void UiController::OpenChoiseGunPanel(bool state) {
    using core::TutorialSteps;
    if (TutorialSteps::CurStepTutor() > kLevelListTutorialStep && TutorialSteps::HandExists()) {
        TutorialSteps::SetStep(TutorialSteps::CurStepTutor() + 1);
        TutorialSteps::NextStepTutur();
        TutorialSteps::HideHand();
    }
    ChoiseGunPaneState = state;
    if (choiseGunPanel) choiseGunPanel->transform().SetLocalScale(engine::Vec3(state ? 1.0f : 0.0f));
}

void UiController::WireGalleryHooks() {
    const engine::Ref<UiController> self(this);
    gallery::GalleryHooks::levelPercent = [](std::int32_t level) {
        const auto& levels = allUiPartyContainers;
        if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return 0.0f;
        return production::LevelProgressPercent(levels[static_cast<std::size_t>(level)]);
    };
    gallery::GalleryHooks::pictureName = [self](std::int32_t level) -> std::string {
        if (!self || level < 0 || static_cast<std::size_t>(level) >= self->tempAllGuns.size()) return "";
        const GunPartyPrefab* picture = self->tempAllGuns[static_cast<std::size_t>(level)].get();
        return picture ? picture->nameGun : "";
    };
    gallery::GalleryHooks::choiseGun = [self] {
        if (self) self->ChoiseGun();
    };
    gallery::GalleryHooks::openChoiseGunPanel = [self](bool open) {
        if (self) self->OpenChoiseGunPanel(open);
    };
    // The coin layer places coins in its own units: the visitor's screen point is taken there first.
    gallery::GalleryHooks::createGalleryCoin = [self](engine::Vec3 screen, std::int32_t count) {
        engine::Vec2 local;
        if (!self || !self->panelForCoin || !self->panelForCoin->ScreenPointToLocalPoint({screen.x, screen.y}, local)) {
            return;
        }
        CreateGalleryCoin({local.x, local.y, 0}, count);
    };
}

// What the gallery asks of the painting screen: any level's completion and
// name, the level switch, the level list and the coins of paying visitors.

#include <string>

#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/level_progress.hpp"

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

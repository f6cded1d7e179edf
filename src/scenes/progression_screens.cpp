/*
 * Finds the controllers that share one scene object and passes each to the builder of its screens.
 * Buttons that belong to the painting screen go in the column, while windows go on the whole
 * canvas. The builders store pointers in the controllers, so those must exist before this runs.
 */
#include "scenes/progression_screens.hpp"

#include <string>
#include <vector>

#include "gallery/gun_party_prefab.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/scene.hpp"
#include "progression/daily/daily_controller.hpp"
#include "progression/flybox/fly_box.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "scenes/daily_calendar.hpp"
#include "scenes/fly_box_screens.hpp"
#include "scenes/level_screens.hpp"
#include "scenes/lucky_spin_screens.hpp"
#include "scenes/prestige_screens.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

// Gives one title per level, in the order of allGuns. A missing level or one without the picture
// component gets an empty string instead of being skipped, so indexes keep matching: a picture, a
// gap and a picture give three entries.
std::vector<std::string> PictureTitles(const GameController& game) {
    std::vector<std::string> names;
    for (const auto& level : game.allGuns) {
        const GunPartyPrefab* picture = level ? level->GetComponent<GunPartyPrefab>() : nullptr;
        names.push_back(picture ? picture->nameGun : std::string());
    }
    return names;
}

}  // namespace

void BuildProgressionScreens(engine::Scene& scene, engine::GameObject* canvas, engine::GameObject* column) {
    // The root object and all five components fetched from it are required; none of them is tested
    // for null.
    engine::GameObject* controllers = scene.FindRoot("Controllers");
    auto& ui = *controllers->GetComponent<UiController>();
    auto& spin = *controllers->GetComponent<LuckySpinController>();
    BuildLevelListButton(column, ui);
    BuildLuckySpinButton(column, spin);
    BuildFlyBoxScreens(canvas, *controllers->GetComponent<progression::FlyBox>(), ui);
    // Made before the level windows, so it comes ahead of them among the canvas's children.
    ui.blackScreenForWindow = window_kit::Dim(canvas, "BlackScreenForWindow")->gameObject();
    // Titles are read now, so allGuns must already be filled.
    BuildLevelScreens(canvas, ui, PictureTitles(*controllers->GetComponent<GameController>()));
    BuildLuckySpinScreens(canvas, spin);
    BuildDailyCalendar(canvas, *controllers->GetComponent<DailyController>());
    BuildPrestigeScreens(column, canvas, ui);
}

}  // namespace scenes

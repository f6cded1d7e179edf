#include "scenes/main_scene.hpp"

#include "core/pool/pool_setup.hpp"
#include "gallery/picture_factory.hpp"
#include "gallery/view/choise_art.hpp"
#include "gallery/pictures/picture_loader.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ads/ads_controller.hpp"
#include "scenes/gallery_panels.hpp"
#include "scenes/gallery_room.hpp"
#include "scenes/hud.hpp"
#include "scenes/painting_panel.hpp"
#include "scenes/pool_templates.hpp"
#include "scenes/studio.hpp"
#include "scenes/tab_bar.hpp"
#include "text/localization/localization_controller.hpp"

namespace scenes {
namespace {

constexpr const char* kControllers = "Controllers";

template <class T>
T& Controller(engine::Scene& scene) {
    return *scene.FindRoot(kControllers)->GetComponent<T>();
}

void BuildControllers(engine::Scene& scene) {
    scene.CreateObject("Localization")->AddComponent<LocalizationController>();
    // The ads start first; the game controller starts before the UI controller.
    engine::GameObject* controllers = scene.CreateObject(kControllers);
    controllers->AddComponent<AdsController>();
    auto* game = controllers->AddComponent<GameController>();
    auto* ui = controllers->AddComponent<UiController>();
    BuildStudio(scene, *game, *ui);
}

void BuildScreen(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
    auto& ui = Controller<UiController>(scene);
    BuildHud(canvas, Controller<GameController>(scene), ui);
    BuildPaintingPanel(canvas, ui);
    BuildTabBar(canvas, ui);
}

// One level template per picture file; a file that cannot be used leaves its level empty.
void BuildPictures(engine::Scene& scene) {
    auto& engine = engine::Engine::Current();
    gallery::PictureFactory factory(engine);
    std::vector<engine::Ref<engine::GameObject>> levels;
    for (const gallery::PictureData& picture : gallery::LoadAllPictures(engine.AssetPath("pictures"))) {
        const auto index = static_cast<std::size_t>(picture.index);
        if (levels.size() <= index) levels.resize(index + 1);
        levels[index] = factory.Build(picture);
    }
    Controller<GameController>(scene).allGuns = std::move(levels);
}

// The room with its frames and crowd, and the gallery's screens over it; the
// painting screen's own controls and its camera give way while it is open.
void BuildGallery(engine::Scene& scene) {
    auto* view = scene.CreateObject("Gallery")->AddComponent<ChoiseArt>();
    BuildGalleryRoom(scene, Controller<GameController>(scene).allGuns, *view, Controller<UiController>(scene));
    engine::GameObject* canvas = scene.FindRoot("Canvas");
    BuildGalleryPanels(canvas, *view);
    view->forNeedCloseCanvas.emplace_back(scene.FindRoot("Main Camera"));
    for (const char* name : {"SlotPanel", "TabBar", "Completion", "AddMoneyButton"}) {
        view->forNeedCloseCanvas.emplace_back(canvas->FindChild(name));
    }
}

void BuildPool(engine::Scene& scene) {
    scene.CreateObject("PoolSetup")->AddComponent<PoolSetup>()->pools =
        MakePoolTemplates(engine::Engine::Current());
}

}  // namespace

engine::SceneDefinition MainSceneDefinition() { return {{BuildControllers, BuildPictures, BuildScreen, BuildGallery, BuildPool}}; }

}  // namespace scenes

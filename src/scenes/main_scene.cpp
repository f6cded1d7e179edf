#include "scenes/main_scene.hpp"

#include "core/pool/pool_setup.hpp"
#include "device/analytics/af_analytics.hpp"
#include "gallery/crowd/gallery_upgrade_item.hpp"
#include "gallery/picture_factory.hpp"
#include "gallery/pictures/picture_loader.hpp"
#include "gallery/view/choise_art.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/ads/ads_controller.hpp"
#include "kit/geo/geo.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/daily/daily_controller.hpp"
#include "progression/flybox/fly_box.hpp"
#include "progression/levels/level_hooks.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "progression/tap/tap_boost.hpp"
#include "scenes/boost_windows.hpp"
#include "scenes/consent_window.hpp"
#include "scenes/cross_promo_panel.hpp"
#include "scenes/gallery_panels.hpp"
#include "scenes/gallery_room.hpp"
#include "scenes/hud.hpp"
#include "scenes/notice_windows.hpp"
#include "scenes/offline_window.hpp"
#include "scenes/painting_panel.hpp"
#include "scenes/portrait_column.hpp"
#include "scenes/pool_templates.hpp"
#include "scenes/progression_screens.hpp"
#include "scenes/rate_us_panel.hpp"
#include "scenes/reward_controls.hpp"
#include "scenes/settings_panel.hpp"
#include "scenes/store_screen.hpp"
#include "scenes/save_restored_notice.hpp"
#include "scenes/studio.hpp"
#include "scenes/tab_bar.hpp"
#include "scenes/tutorial_screens.hpp"
#include "scenes/window_kit.hpp"
#include "text/localization/localization_controller.hpp"

namespace scenes {
namespace {

constexpr const char* kControllers = "Controllers";

template <class T>
T& Controller(engine::Scene& scene) {
    return *scene.FindRoot(kControllers)->GetComponent<T>();
}

// The attribution SDK with the account's keys; every rewarded ad watched to its end is counted there.
void BuildAnalytics(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("Analytics");
    auto* appsFlyer = object->AddComponent<AF_Analytics>();
    appsFlyer->_devKey = desktop_ads::DeploymentSettings::Text("/analytics/appsFlyerDevKey");
    appsFlyer->_iosAppId = desktop_ads::DeploymentSettings::Text("/analytics/appsFlyerIosAppId");
    object->AddComponent<Crashlytics_Analytics>();
    scene.CreateObject(AF_Analytics::kCallbacksObject);
    progression::RewardHooks::countAdView = [] {
        if (AF_Analytics::Instance) AF_Analytics::Instance->CheckAdsEvent();
    };
}

void BuildControllers(engine::Scene& scene) {
    scene.CreateObject("Localization")->AddComponent<LocalizationController>();
    // The ads start first; the game controller starts before the UI controller.
    engine::GameObject* controllers = scene.CreateObject(kControllers);
    controllers->AddComponent<AdsController>();
    auto* game = controllers->AddComponent<GameController>();
    auto* ui = controllers->AddComponent<UiController>();
    controllers->AddComponent<progression::OfflineEarnings>();
    controllers->AddComponent<progression::StorePanel>();
    controllers->AddComponent<progression::TapBoost>();
    controllers->AddComponent<LuckySpinController>();
    controllers->AddComponent<DailyController>();
    controllers->AddComponent<progression::FlyBox>();
    BuildStudio(scene, *game, *ui);
    BuildAnalytics(scene);
    // The kit's country lookup, ready for a caller; this game starts none.
    scene.CreateObject("GEO")->AddComponent<Brindlewerk::GEO::GEO>();
}

// The reward controls in the column, then the windows above everything else
// on the whole screen, and the layer the coins fly in on top.
void BuildRewardScreens(engine::Scene& scene, engine::GameObject* canvas, engine::GameObject* column) {
    auto& ui = Controller<UiController>(scene);
    auto& ads = Controller<AdsController>(scene);
    auto& store = Controller<progression::StorePanel>(scene);
    BuildRewardControls(column, ads, store, ui);
    BuildTapBoostTimer(ui, Controller<progression::TapBoost>(scene));
    BuildProgressionScreens(scene, canvas, column);
    ads.blackScreen = window_kit::Dim(canvas, "BlackScreen")->gameObject();
    BuildSpeedBoostWindow(canvas, ads);
    BuildTimeTravelWindows(canvas, ads);
    BuildOfflineWindow(canvas, Controller<progression::OfflineEarnings>(scene));
    BuildStoreScreen(canvas, store, ads);
    BuildNoticeWindows(canvas, ads);
    engine::UiBuilder::CreateRect(canvas, "panel_for_coins", engine::Vec2(0))->Stretch();
    progression::RewardHooks::galleryIsOpen = [] { return ChoiseArt::galleryIsOpen; };
}

void BuildScreen(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
    engine::GameObject* column = BuildPortraitColumn(canvas);
    auto& ui = Controller<UiController>(scene);
    BuildHud(column, Controller<GameController>(scene), ui);
    BuildPaintingPanel(column, ui);
    BuildTabBar(column, ui);
    BuildRewardScreens(scene, canvas, column);
    BuildSettings(scene, canvas, column, ui);
    BuildRateUs(scene, canvas);
    BuildCrossPromoPanel(canvas);
    BuildConsentWindow(engine::Engine::Current());
    canvas->AddComponent<SaveRestoredNotice>();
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

// The daily gift of the secret picture unlocks it through the gallery, and
// the wheel's tutorial hint waits for the price of the next Tickets level.
void WireGalleryToProgression(ChoiseArt& view) {
    const engine::Ref<ChoiseArt> gallery(&view);
    progression::LevelHooks::forceUnlockPicture = [gallery](std::int32_t picture) {
        if (gallery) gallery->ForceUnlockPicture(picture);
    };
    engine::GameObject* tickets = view._upgradesPanel ? view._upgradesPanel->FindChild("Tickets") : nullptr;
    const engine::Ref<Gallery_UpgradeItem> item(tickets ? tickets->GetComponent<Gallery_UpgradeItem>() : nullptr);
    LuckySpinController::ticketsUpgradeCost = [item] { return item ? item->needMoney() : 0.0; };
}

// The room with its frames and crowd, and the gallery's screens over it; the
// painting screen's own controls and its camera give way while it is open.
void BuildGallery(engine::Scene& scene) {
    auto* view = scene.CreateObject("Gallery")->AddComponent<ChoiseArt>();
    BuildGalleryRoom(scene, Controller<GameController>(scene).allGuns, *view, Controller<UiController>(scene));
    engine::GameObject* column = scene.FindRoot("Canvas")->FindChild("Column");
    BuildGalleryPanels(column, *view);
    WireGalleryToProgression(*view);
    view->forNeedCloseCanvas.emplace_back(BuildTutorial(scene.FindRoot("Canvas"), column));
    view->forNeedCloseCanvas.emplace_back(scene.FindRoot("Main Camera"));
    // Only controls that are always shown: the list hides and shows these again as they were.
    for (const char* name : {"SlotPanel", "TabBar", "Completion", "AddMoneyButton", "SpeedBoostButton",
                             "TimeTravelButton", "StoreButton", "TapUpgradePanel", "LevelListButton",
                             "LuckySpinButton"}) {
        view->forNeedCloseCanvas.emplace_back(column->FindChild(name));
    }
}

void BuildPool(engine::Scene& scene) {
    scene.CreateObject("PoolSetup")->AddComponent<PoolSetup>()->pools =
        MakePoolTemplates(engine::Engine::Current());
}

}  // namespace

engine::SceneDefinition MainSceneDefinition() { return {{BuildControllers, BuildPictures, BuildScreen, BuildGallery, BuildPool}}; }

}  // namespace scenes

/*
 * Puts process-wide state back through the statics themselves: owners that offer a reset call get
 * that call, while plain members are assigned an empty value right here. The guard object's
 * constructor and destructor both enter at ResetAll, which ends by calling ResetServicesKit for
 * the kit statics that have no reset call of their own. No object is passed in or kept, so the
 * same sequence works whatever the last test left behind, and running it twice in a row gives the
 * same assigned values.
 */
#include "harness/game_state_reset.hpp"

#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "core/loader/loader_panel.hpp"
#include "core/pool/pool_manager.hpp"
#include "device/analytics/af_analytics.hpp"
#include "device/notifications/x_notifications.hpp"
#include "device/screen/screen_adapter.hpp"
#include "device/settings/settings_controller.hpp"
#include "device/settings/x_settings.hpp"
#include "device/settings/sound_controller.hpp"
#include "gallery/catalogue/crowd_random.hpp"
#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "gallery/picture_hooks.hpp"
#include "gallery/view/choise_art.hpp"
#include "gallery/view/pan.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "kit/ads/ads.hpp"
#include "kit/consent/gdpr.hpp"
#include "kit/crosspromo/brindle_more.hpp"
#include "kit/crosspromo/cross_promo_server.hpp"
#include "kit/geo/geo.hpp"
#include "platform/analytics/apps_flyer_sdk.hpp"
#include "platform/analytics/facebook_sdk.hpp"
#include "platform/clipboard/clipboard.hpp"
#include "platform/desktop_ads/ad_kit.hpp"
#include "platform/dialogs/native_dialogs.hpp"
#include "platform/haptics/haptics.hpp"
#include "platform/notifications/notification_service.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "production/level_assembly_hooks.hpp"
#include "production/production_hooks.hpp"
#include "production/rewarded_ad_gate.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/daily/daily_controller.hpp"
#include "progression/flybox/fly_box.hpp"
#include "progression/levels/level_hooks.hpp"
#include "progression/spin/lucky_spin_controller.hpp"

namespace testing_support {

void GameStateReset::ResetAll() {
    GameController::ResetToUnloaded();
    // Handlers added by an earlier test may refer to objects that are gone, so the subscriber
    // lists are emptied as well as the values.
    GameController::OnRefreshReceived.Clear();
    GameController::OnGemsChanged.Clear();
    GameController::developerKeys = false;
    UiController::ResetStatics();
    production::ProductionHooks::Reset();
    production::LevelAssemblyHooks::Reset();
    progression::LevelHooks::Reset();
    LuckySpinController::ResetStatics();
    progression::FlyBox::ResetStatics();
    // A plain static pointer has no reset call to go through; without this the next test would
    // find the previous test's Instance.
    DailyController::Instance = nullptr;
    production::RewardedAdGate::Reset();
    gallery::PictureHooks::Reset();
    gallery::GalleryHooks::Reset();
    // Seeding again with the fixed constant makes the crowd's random sequence independent of how
    // many numbers earlier tests drew.
    gallery::SeedCrowdRandom(gallery::kCrowdRandomSeed);
    ChoiseArt::ResetStatics();
    CrowdController::ResetStatics();
    Pan::ResetStatics();
    LoaderPanel::adServicesLaunched = nullptr;
    AdsController::ResetStatics();
    progression::RewardHooks::Reset();
    progression::CoinEffects::Reset();
    core::DeviceFeedback::Reset();
    SettingsController::ResetStatics();
    SoundController::ResetStatics();
    engine::Haptics::Reset();
    Kestrix::Modules::Settings::xSettings::Reset();
    Kestrix::Device::xNotifications::Reset();
    AF_Analytics::Instance = nullptr;
    Kestrix::ScreenController::AllAdapters.clear();
    // Null takes out whatever service or backend a test put in, such as RecordingNotifications, so
    // later calls do not land in a finished test's recorder.
    engine::Notifications::SetService(nullptr);
    engine::NativeDialogs::SetBackend(nullptr);
    engine::Clipboard::SetBackend(nullptr);
    core::TutorialSteps::Reset();
    PoolManager::Reset();
    Brindle::Ads::Ads::Reset();
    desktop_ads::AdKit::Install(nullptr);
    // A test may have set its own clock for the store; null drops it so that its time does not
    // carry over.
    engine::PrefsStore::SetClock(nullptr);
    analytics::FacebookSdk::Reset();
    analytics::AppsFlyerSdk::Reset();
    ResetServicesKit();
}

// Empties the members one by one, since there is no common reset for them: reset and clear drop a
// held value, and assigning {} gives a default record or an empty callback. A static added to
// these kit classes needs its own line here.
void GameStateReset::ResetServicesKit() {
    using Brindlewerk::CrossPromo::BrindleMore;
    BrindleMore::CurrentAd.reset();
    BrindleMore::CrossPromoStatus = BrindleMore::Status::Offline;
    Brindlewerk::CrossPromo::Core::CrossPromoServer::Analytics::UserGeoData.reset();
    Brindlewerk::GEO::GEO::Info = {};
    Brindlewerk::GDPR::GDPR::IDFA.clear();
    Brindlewerk::GDPR::GDPR::OnWindowClosed = {};
    Brindlewerk::GDPR::GDPR::AdsSettingsCallback = {};
}

}  // namespace testing_support

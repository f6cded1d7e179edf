#pragma once
// The game's side of advertising: starts the ad services when the main scene
// starts (the loader waits for that while online), notes what each rewarded
// ad is for and grants it when the ad completes, and shows the two windows
// every ad or gem option falls back on (no connection, not enough gems).
// It also runs the tap-upgrade panel, the speed boost and time travel.
// Every ad goes through the Brindle::Ads facade.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "kit/ads/ads_startup.hpp"
#include "platform/component.hpp"
#include "progression/ads/tap_upgrade_link.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class RichLabel;
}  // namespace engine

class AdsController : public engine::Behaviour<AdsController> {
public:
    // What a pending rewarded ad is for; the values are those of the saved game's era.
    enum class typeAdsReward : std::int32_t {
        Time_Trevel = 0,
        X2_Speed = 1,
        Offline_Reward = 2,
        Upgrade_Ammo = 3,
        Upgrade_Party = 4,
        Upgrade_Anny = 5,
        Reward_Fly = 6,
        Spin = 7,
        FiveDiamonds = 8,
        X2_Reward_LuckySpin = 9,
        X4_Bonus = 10,
        X2_DailyBonus = 11,
    };

    static constexpr std::int32_t kAdGems = 5;
    static constexpr std::int32_t kBoostGemPrice = 5;
    static constexpr float kBoostSeconds = 60;
    static constexpr float kAdTimeTravelSeconds = 300;
    static constexpr float kTravelAnimationSeconds = 3;

    static engine::Ref<AdsController> Instance;
    // The purpose of the latest request; a later request overwrites it, a grant does not clear it.
    static typeAdsReward curAdsType;
    // Seconds of speed boost left; not saved.
    static float curTimeX2Speed;
    // The values every static holds when the process starts.
    static void ResetStatics();

    // Set by the scene: the fall-back windows and the dimming layer behind windows.
    engine::Ref<engine::GameObject> noInternet_window;
    engine::Ref<engine::GameObject> blackScreen;
    engine::Ref<engine::GameObject> buymoreWindow;
    // The tap-upgrade panel: its button, its label and its two variants.
    progression::TapUpgradeLink _AmmoUpgrade;
    engine::Ref<engine::Label> costUpgrade;
    engine::Ref<engine::GameObject> ammoUpgradePanel_money;
    engine::Ref<engine::GameObject> ammoUpgradePanel_ads;
    // The speed boost: the bar's scale, the bar, the window (shown by scale),
    // its grant buttons, its title and the ad icon of its grant button.
    float maxTimeX2Speed = 300;
    engine::Ref<engine::Image> sliderSpeed;
    engine::Ref<engine::GameObject> speedBoost_window;
    engine::Ref<engine::GameObject> speedBoost_Button;
    engine::Ref<engine::Label> SpeedWindowTitle;
    engine::Ref<engine::GameObject> SpeedWindowAdIcon;
    // The speed window was opened by the tutorial's free offer.
    bool freeSpeedBoost = false;
    // The boost's time left on the main screen ("00:58"), shown only while it runs.
    engine::Ref<engine::Label> speedBoostTimeText;
    // Time travel: the seconds on offer or under way, the animation, and the windows.
    double tempSecTimeTrevel = 0;
    bool animState = false;
    float timeAnim = 0;
    engine::Ref<engine::GameObject> timeTrevel_window;
    engine::Ref<engine::GameObject> timeTrevel_close_bt;
    engine::Ref<engine::GameObject> _timeTravelAd;
    engine::Ref<engine::GameObject> _timeTravelNoAd;
    engine::Ref<engine::Label> _timeTravelNoAdText;
    engine::Ref<engine::RichLabel> timeTrevel_sec_text;
    engine::Ref<engine::GameObject> timeTrevel_window_anim;
    engine::Ref<engine::GameObject> timeTrevel_window_get;
    engine::Ref<engine::RichLabel> timeTrevel_window_get_text;
    engine::Ref<engine::Label> timeTrevel_window_howMuch_get_text;

    // Ads start-up.
    bool CanCloseLoader() const { return _startup && _startup->CanCloseLoader(); }
    void LaunchSDKs();
    void InitAds(bool gdprOk);
    void UpdateGDPRSettings();

    // Rewarded ads.
    static bool CanWatchVideo();
    // Silences the music and shows a rewarded ad that ends in RewardedVideoCallback;
    // without a loaded ad nothing happens at all.
    static void ShowVideoReward();
    // The same with the caller's completion instead; the music comes back before it runs.
    static void ShowVideoReward(std::function<void()> callback);
    // Grants curAdsType, restores the music and counts the view.
    static void RewardedVideoCallback();
    void GetOfflineReward();
    void GetDiamondsAds();
    void ShowNoInternet();
    void ShowBuymore();
    void CloseNoNInternet_window();
    void CloseBuymoreWindow();

    // The tap-upgrade panel.
    void RefreshInfoAmmo();
    void GetUpgradeAmmo();

    // The speed boost.
    void OpenSpeedBoost_window();
    void CloseSpeedBoost_window();
    void GetSpeedBoost();
    void GetSpeedBoostWithGems();

    // Time travel.
    void OpenTimeTrevel(float _sec);
    void OpenTimeTrevelWithtDiamonds(double _sec, std::int32_t _diamonds);
    void OpenTimeTrevelWithoutAds(float _sec);
    void GetTimeTrevel(float _sec);
    void CloseTimeTrevel();
    void GetAward();

    void Awake() override;
    void Start() override;
    // The time-travel animation, then the speed boost's countdown.
    void Update() override;
    void OnDestroy() override;

private:
    static void Grant(typeAdsReward purpose);
    void StartTravel();
    void ShowTimeTrevelWindow(const std::string& secondsText, bool withAd, bool closable);
    void UpdateTravelAnimation(float deltaTime);
    void UpdateSpeedBoost(float deltaTime);
    void AddBoostTime();
    void ShowBoostTimeLeft();

    std::optional<Brindle::Ads::AdsStartup> _startup;
    std::optional<int> refreshSubscription_;
    // The whole seconds the time-left label shows (-1: hidden).
    int shownBoostSeconds_ = -2;
};

#pragma once
// What the rewards hand to features built elsewhere: the lucky spin's wheel,
// prize and turn counter, the fly box's prize, the ad-view count of the
// analytics, whether the gallery is open, and the UI controller's offline
// reward and store that ad grants and the buy-more window end in. The fly box
// notes its last prize here, so the ad that multiplies it can do so. Unset
// hooks do nothing.

#include <cstdint>
#include <functional>

namespace progression {

struct RewardHooks {
    // Starts the wheel turning.
    static std::function<void()> startSpin;
    // Sets the spin prize's multiplier (kofReward).
    static std::function<void(float)> setSpinMultiplier;
    // Gives the prize the wheel stopped on.
    static std::function<void()> giveAwardByAngle;
    // Adds turns to the lucky-spin counter (howSpin); unset, they are added to its stored value.
    static std::function<void(std::int32_t)> addSpins;
    static constexpr const char* kSpinsKey = "howSpin";
    static constexpr std::int32_t kFirstSpins = 1;
    // Gives the fly box's prize (LastFlyReward of LastFlyRewardType).
    static std::function<void()> getFlyReward;
    // Counts one rewarded ad watched to its end.
    static std::function<void()> countAdView;
    static std::function<bool()> galleryIsOpen;
    // Pays the offline reward times the argument and closes its window.
    static std::function<void(std::int32_t)> getOfllineReward;
    static std::function<void()> openStore;
    static std::function<void()> closeStore;
    // Scrolls the store to a position (1 the top, 0 the bottom).
    static std::function<void(float)> scrollStore;

    // The fly box's last prize: its amount (or the tap boost's seconds) and its kind.
    static std::int64_t LastFlyReward;
    static std::int32_t LastFlyRewardType;
    // The prize kind whose ad multiplier is 3 rather than 4.
    static constexpr std::int32_t kTripledFlyRewardType = 2;

    static void StartSpin();
    static void SetSpinMultiplier(float multiplier);
    static void GiveAwardByAngle();
    static void AddSpins(std::int32_t count);
    static void GetFlyReward();
    static void CountAdView();
    static bool GalleryIsOpen();
    static void GetOfllineReward(std::int32_t multiplier);
    static void OpenStore();
    static void CloseStore();
    static void ScrollStore(float position);
    static void Reset();
};

}  // namespace progression

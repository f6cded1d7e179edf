#pragma once
// What the rewards hand to features built elsewhere: the lucky spin's wheel,
// prize and turn counter, the fly box's prize, the ad-view count of the
// analytics, and whether the gallery is open. The fly box notes its last
// prize here, so the ad that multiplies it can do so. Unset hooks do nothing.

#include <cstdint>
#include <functional>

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

    // The fly box's last prize: its amount (or the tap boost's seconds) and its kind.
    static std::int32_t LastFlyReward;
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
    static void Reset();
};

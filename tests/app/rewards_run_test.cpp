// The real game in a real X server: three taps on the add-money button, the
// speed boost taken by watching the desktop ad to its end (the boost's time
// left then shows over its button), and a restart half an hour later that
// offers a new game's offline earnings.

#include <gtest/gtest.h>

#include "harness/window/windowed_game_test.hpp"

namespace {

using app_testing::Point;
using app_testing::Rgba;
using namespace std::chrono_literals;

// Places in the 540 × 960 window.
constexpr Point kAddMoney{58, 472};
constexpr Point kSpeedButton{487, 189};
constexpr Point kWatchInSpeedWindow{166, 620};
constexpr Point kWatchFace{80, 620};  // left of its icon
constexpr Point kCloseAd{466, 124};
constexpr Point kAdRewardBar{150, 822};
constexpr Point kBoostTimeLeft{487, 158};
constexpr Point kOfflineDoubling{120, 580};
// The green of the buttons that watch an ad, and the bar of an ad watched to its end.
constexpr Rgba kWatchGreen{46, 160, 110, 255};
constexpr Rgba kRewardEarnedGreen{69, 163, 92, 255};

using RewardsRun = app_testing::WindowedGameTest;

TEST_F(RewardsRun, TapsAWatchedSpeedBoostAndTheOfflineEarningsOfAHalfHourAway) {
    ASSERT_TRUE(game_->Start());
    ASSERT_TRUE(game_->WaitForLog("AdKit: a rewarded video is ready"));
    ASSERT_TRUE(game_->WaitForPaintingScreen());
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(game_->Click(kAddMoney));
    EXPECT_TRUE(game_->WaitForPixels("rewards_before_boost.png", {kBoostTimeLeft},
                                     [](const auto& p) { return p[0][1] == 178; }))
        << "the speed button's green, no time left";

    ASSERT_TRUE(game_->Click(kSpeedButton));
    ASSERT_TRUE(game_->WaitForColour("rewards_speed_window.png", kWatchFace, kWatchGreen)) << "the speed window";
    ASSERT_TRUE(game_->Click(kWatchInSpeedWindow));
    ASSERT_TRUE(game_->WaitForLog("AdKit: showing a rewarded video"));
    // The ad's countdown runs five seconds before its reward is earned.
    ASSERT_TRUE(game_->WaitForColour("rewards_ad_watched.png", kAdRewardBar, kRewardEarnedGreen, 20s));
    ASSERT_TRUE(game_->Click(kCloseAd));
    ASSERT_TRUE(game_->WaitForLog("rewarded video closed, reward earned"));
    // The income label's next refresh shows the pill.
    EXPECT_TRUE(game_->WaitForPixels("rewards_boosted.png", {kBoostTimeLeft},
                                     [](const auto& p) { return p[0][0] < 60 && p[0][1] < 80; }))
        << "the boost's time left shows over the speed button";
    ASSERT_TRUE(game_->Quit());

    ASSERT_TRUE(game_->Start({"--clock-offset", "1800"}));
    // A second's income (10) per minute away: 300 for the half hour, a little more for the restart's seconds.
    EXPECT_TRUE(game_->WaitForLog("Offline earnings offered: 30"));
    EXPECT_TRUE(game_->WaitForColour("rewards_offline_window.png", kOfflineDoubling, kWatchGreen))
        << "the offline window's doubling button";
    ASSERT_TRUE(game_->Quit());
}

}  // namespace

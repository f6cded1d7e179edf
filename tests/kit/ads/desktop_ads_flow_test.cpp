/*
 * Runs the start-up, the facade and the real desktop kit together, with no fake in between.
 * Simulated time carries an ad through loading and its countdown, and a click on the panel's close
 * button delivers the result to the callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "kit/ads/ads.hpp"
#include "kit/ads/ads_startup.hpp"
#include "platform/desktop_ads/ad_kit.hpp"
#include "platform/desktop_ads/ad_panel.hpp"
#include "platform/desktop_ads/desktop_ad_kit.hpp"
#include "platform/ui/ui_install.hpp"

using Brindle::Ads::Ads;

namespace {

// The game's whole road to a rewarded video on the desktop: start-up, the
// adapter, our kit and its panel.
class DesktopAdsFlowTest : public ::testing::Test {
protected:
    DesktopAdsFlowTest() { engine::InstallUi(world.engine()); }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(DesktopAdsFlowTest, ARewardedVideoWatchedToTheEndRunsTheCompletionCallback) {
    // Only the countdown key is translated, to a pattern whose {0} takes the seconds; other keys
    // come back unchanged. With 5 seconds left the label reads "5…".
    Brindle::Ads::AdsStartup startup([](const std::string& key) { return key == "ui_ad_reward_in" ? "{0}…" : key; });
    ASSERT_NE(dynamic_cast<desktop_ads::DesktopAdKit*>(&desktop_ads::AdKit::Current()), nullptr) << "the game's kit is installed";
    startup.LaunchSDKs();
    EXPECT_FALSE(Ads::Loaded(Ads::AdType::RewardedVideo)) << "still loading";
    // The extra 0.1 s steps just past the loading time.
    world.Advance(desktop_ads::AdLoad::kLoadSeconds + 0.1);
    ASSERT_TRUE(Ads::Loaded(Ads::AdType::RewardedVideo));

    int completed = 0, closed = 0;
    Ads::Show(Ads::AdType::RewardedVideo, [&] { ++completed; }, [&] { ++closed; });
    auto& kit = dynamic_cast<desktop_ads::DesktopAdKit&>(desktop_ads::AdKit::Current());
    ASSERT_NE(kit.panel(), nullptr);
    EXPECT_EQ(kit.panel()->countdownLabel()->text(), "5…") << "the panel speaks the game's language";
    // The countdown has to run out before the click, so that closing counts as completed and not
    // as closed early.
    world.Advance(desktop_ads::AdPanel::kRewardSeconds + 0.1);
    world.Click(kit.panel()->closeButton()->gameObject());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(DesktopAdsFlowTest, ABannerIsNeverShownBecauseTheGameTurnsBannersOff) {
    Brindle::Ads::AdsStartup startup;
    startup.LaunchSDKs();
    Ads::Show(Ads::AdType::Banner);
    EXPECT_EQ(dynamic_cast<desktop_ads::DesktopAdKit&>(desktop_ads::AdKit::Current()).banner(), nullptr);
}

}  // namespace

/*
 * Drives the demo component's button methods and checks that they go through the Ads facade to the
 * fake kit and log the outcome. Init must come first, since without an adapter the facade ignores
 * the shows.
 */
#include <gtest/gtest.h>

#include "kit/ads/ads_fixture.hpp"
#include "kit/ads/brindle_ads_demo.hpp"

using Brindle::Ads::Demo::BrindleAdsDemo;

namespace {

class BrindleAdsDemoTest : public testing_support::AdsFixture {
protected:
    // The world belongs to the base fixture, so it already exists when this initialiser runs.
    BrindleAdsDemo* demo = world.engine().CreateObject("Demo")->AddComponent<BrindleAdsDemo>();
};

TEST_F(BrindleAdsDemoTest, InitInstallsAnAdapterWithConsent) {
    demo->Init();
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(true)"});
    EXPECT_TRUE(Brindle::Ads::Ads::Loaded(Brindle::Ads::Ads::AdType::Banner));
}

TEST_F(BrindleAdsDemoTest, EachOperationLogsItsOutcomeThroughTheFacade) {
    demo->Init();
    kit.rewardedReady = kit.interstitialReady = true;
    demo->ShowRewardedAd();
    // Two rewarded closes with true and one with false give the counts 2 and 1 below.
    kit.rewardedVideoClosed.Invoke(true);
    kit.rewardedVideoClosed.Invoke(false);
    demo->ShowInterstitialAd();
    kit.interstitialClosed.Invoke();
    demo->ShowRewardedAd();
    kit.rewardedVideoClosed.Invoke(true);
    EXPECT_EQ(CountLines("Rewarded Ad: Success"), 2);
    EXPECT_EQ(CountLines("Rewarded Ad: Closed"), 1);
    EXPECT_EQ(CountLines("Interstitial Ad: Success"), 1);
}

TEST_F(BrindleAdsDemoTest, TheBannerButtonsShowTheDebugWarningAndHideTheBanner) {
    demo->Init();
    demo->ShowBannerAd();
    demo->HideBannerAd();
    // ShowBannerAd leads to the debug console warning, not to a banner request.
    EXPECT_EQ(CountLines("Ads => IronSource SDK not contains debug console!"), 1);
    EXPECT_EQ(kit.calls.back(), "HideBanner");
}

}  // namespace

#include <gtest/gtest.h>

#include "desktop_kit_fixture.hpp"
#include "platform/desktop_ads/ad_load.hpp"
#include "platform/desktop_ads/ad_panel.hpp"
#include "platform/desktop_ads/banner_bar.hpp"
#include "platform/desktop_ads/kit_ui.hpp"
#include "platform/engine.hpp"

using desktop_ads::AdLoad;
using desktop_ads::AdPanel;

namespace {

class DesktopAdKitTest : public testing_support::DesktopKitFixture {
protected:
    void InitAndLoad() {
        kit->Init(true);
        // The extra 0.1 s keeps the wait clear of the exact moment when loading ends.
        world.Advance(AdLoad::kLoadSeconds + 0.1);
    }

    void ClickClose() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(kit->panel(), nullptr);
        world.Click(kit->panel()->closeButton()->gameObject());
    }

    int rewardedTrue = 0;
    int rewardedFalse = 0;
    int interstitials = 0;
    int banners = 0;
    // Call this once per kit: a second call would subscribe again and count each event twice.
    void Listen() {
        kit->rewardedVideoClosed.Subscribe([this](bool rewarded) { ++(rewarded ? rewardedTrue : rewardedFalse); });
        kit->interstitialClosed.Subscribe([this] { ++interstitials; });
        kit->bannerClosed.Subscribe([this] { ++banners; });
    }
};

TEST_F(DesktopAdKitTest, AdsBecomeReadyAFewRealSecondsAfterInitialisation) {
    world.Advance(5);
    EXPECT_FALSE(kit->IsRewardedVideoReady()) << "nothing loads before initialisation";
    // With game time stopped, loading can finish only by counting real time.
    world.engine().SetTimeScale(0);
    kit->Init(false);
    EXPECT_TRUE(kit->initialised());
    EXPECT_FALSE(kit->hasUserConsent());
    world.Advance(AdLoad::kLoadSeconds - 0.1);
    EXPECT_FALSE(kit->IsRewardedVideoReady());
    EXPECT_FALSE(kit->IsInterstitialReady());
    world.Advance(0.2);
    EXPECT_TRUE(kit->IsRewardedVideoReady());
    EXPECT_TRUE(kit->IsInterstitialReady());
}

TEST_F(DesktopAdKitTest, LoadingPausesWhileTheNetworkIsUnreachableAndReadinessNeedsIt) {
    kit->Init(true);
    world.Advance(1.5);
    SetReachable(false);
    world.Advance(5);
    SetReachable(true);
    // Only connected time counts towards loading: 1.5 and 1.4 make 2.9 s, just too little, and 0.2
    // s more is enough. The 5 s offline add nothing.
    world.Advance(1.4);
    EXPECT_FALSE(kit->IsRewardedVideoReady());
    world.Advance(0.2);
    EXPECT_TRUE(kit->IsRewardedVideoReady());
    // An ad that has finished loading still counts as not ready while the network is away.
    SetReachable(false);
    EXPECT_FALSE(kit->IsRewardedVideoReady());
    EXPECT_FALSE(kit->IsInterstitialReady());
}

TEST_F(DesktopAdKitTest, WithoutAnApplicationKeyNothingEverLoads) {
    desktop_ads::KitOptions options = Options();
    options.appKey.clear();
    // The new kit is constructed before the old one is destroyed, so for a moment both exist.
    kit = std::make_unique<desktop_ads::DesktopAdKit>(options);
    kit->Init(true);
    world.Advance(10);
    EXPECT_FALSE(kit->IsRewardedVideoReady());
    EXPECT_TRUE(world.LogContains("AdKit: no application key is set"));
}

// How long the ad is watched before closing, and whether that earns the reward.
struct CloseCase {
    double watchSeconds;
    bool rewarded;
};

class RewardedCountdown : public DesktopAdKitTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RewardedCountdown, ClosingEarnsTheRewardOnlyAfterTheCountdown) {
    InitAndLoad();
    Listen();
    kit->ShowRewardedVideo("");
    ASSERT_NE(kit->panel(), nullptr);
    EXPECT_EQ(kit->panel()->countdownLabel()->text(), "Reward in 5s");
    world.Advance(GetParam().watchSeconds);
    ClickClose();
    // Exactly one close event is expected, with its flag telling the two outcomes apart.
    EXPECT_EQ(rewardedTrue, GetParam().rewarded ? 1 : 0);
    EXPECT_EQ(rewardedFalse, GetParam().rewarded ? 0 : 1);
    EXPECT_EQ(kit->panel(), nullptr);
    EXPECT_EQ(world.engine().Find("RewardedAd"), nullptr);
}

// 4.8 and 5.1 lie on either side of the five-second countdown; 9.0 shows that waiting longer loses
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RewardedCountdown,
                         ::testing::Values(CloseCase{0.5, false}, CloseCase{4.8, false}, CloseCase{5.1, true},
                                           CloseCase{9.0, true}));

TEST_F(DesktopAdKitTest, TheCountdownIsShownSecondBySecondThenTheRewardIsAnnounced) {
    InitAndLoad();
    world.engine().SetTimeScale(0);  // an ad counts real seconds
    kit->ShowRewardedVideo("");
    AdPanel* panel = kit->panel();
    world.Advance(3.5);
    // The remaining 1.5 s are rounded up, so the label reaches zero only when the reward is due.
    EXPECT_EQ(panel->secondsLeft(), 2);
    EXPECT_EQ(panel->countdownLabel()->text(), "Reward in 2s");
    EXPECT_FALSE(panel->rewardEarned());
    world.Advance(2.0);
    EXPECT_TRUE(panel->rewardEarned());
    EXPECT_EQ(panel->countdownLabel()->text(), "Reward earned!");
}

TEST_F(DesktopAdKitTest, AnAdIsNotReadyWhileShownAndLoadsAgainAfterItCloses) {
    InitAndLoad();
    kit->ShowRewardedVideo("");
    EXPECT_FALSE(kit->IsRewardedVideoReady());
    EXPECT_FALSE(kit->IsInterstitialReady()) << "one ad at a time";
    // A request made while another ad is open is ignored and not kept for later.
    kit->ShowInterstitial("");
    EXPECT_EQ(world.engine().Find("InterstitialAd"), nullptr);
    ClickClose();
    // The interstitial was loaded all along and only blocked by the open panel, whereas the
    // rewarded ad was used up and has to load again.
    EXPECT_TRUE(kit->IsInterstitialReady());
    EXPECT_FALSE(kit->IsRewardedVideoReady());
    world.Advance(AdLoad::kLoadSeconds + 0.1);
    EXPECT_TRUE(kit->IsRewardedVideoReady());
}

TEST_F(DesktopAdKitTest, AnInterstitialHasNoCountdownAndRaisesItsOwnEventOnce) {
    InitAndLoad();
    Listen();
    kit->ShowInterstitial("");
    ASSERT_NE(kit->panel(), nullptr);
    EXPECT_EQ(kit->panel()->countdownLabel(), nullptr);
    // Escape closes the ad just as its button does.
    world.PressKey(engine::Key::Escape);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(rewardedTrue + rewardedFalse, 0);
    EXPECT_EQ(kit->panel(), nullptr);
}

TEST_F(DesktopAdKitTest, ThePanelCoversTheScreenOnTheKitsPersistentCanvas) {
    InitAndLoad();
    kit->ShowRewardedVideo("");
    world.RunFrames(1);
    engine::GameObject* panel = kit->panel()->gameObject();
    // The panel belongs to the persistent scene and not to the game's current one.
    EXPECT_EQ(panel->scene()->name(), engine::Engine::kPersistentSceneName);
    EXPECT_EQ(panel->parent()->name(), desktop_ads::KitUi::kObjectName);
    const engine::Rect area = panel->transform().rect()->WorldRect();
    EXPECT_FLOAT_EQ(area.size.x, static_cast<float>(world.engine().screen().width));
    EXPECT_FLOAT_EQ(area.size.y, static_cast<float>(world.engine().screen().height));
}

TEST_F(DesktopAdKitTest, TheBannerIsABarAtTheBottomThatTellsWhenThePlayerClosesIt) {
    kit->ShowBanner("");
    EXPECT_EQ(kit->banner(), nullptr) << "not before initialisation";
    kit->Init(true);
    Listen();
    kit->ShowBanner("");
    // A banner needs no loading time: it is there right after initialisation.
    world.RunFrames(1);
    ASSERT_NE(kit->banner(), nullptr);
    const engine::Rect bar = kit->banner()->gameObject()->transform().rect()->WorldRect();
    // World y grows upwards, so a lower edge at 0 is the bottom of the screen.
    EXPECT_FLOAT_EQ(bar.min.y, 0);
    EXPECT_FLOAT_EQ(bar.size.x, static_cast<float>(world.engine().screen().width));
    world.Click(kit->banner()->closeButton()->gameObject());
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(kit->banner(), nullptr);

    kit->ShowBanner("");
    kit->HideBanner();
    world.RunFrames(1);
    // The count is still the 1 from the click, as HideBanner removes the bar without raising the
    // event.
    EXPECT_EQ(banners, 1) << "hiding is not closing";
    EXPECT_EQ(world.engine().Find("BannerAd"), nullptr);
}

TEST_F(DesktopAdKitTest, BannersTurnedOffShowNothing) {
    kit = std::make_unique<desktop_ads::DesktopAdKit>(Options(false));
    kit->Init(true);
    kit->ShowBanner("");
    EXPECT_EQ(kit->banner(), nullptr);
}

TEST_F(DesktopAdKitTest, AKitThatGoesAwayTakesItsScreenLayerAlong) {
    InitAndLoad();
    kit->ShowRewardedVideo("");
    // The kit is destroyed with an ad still open, and its canvas must go too, since nothing else
    // in the test removes it.
    kit.reset();
    world.RunFrames(1);
    EXPECT_EQ(world.engine().Find(desktop_ads::KitUi::kObjectName), nullptr);
}

}  // namespace

/*
 * Exercises the static Ads facade together with the ISSDK adapter, using a fake kit in place of a
 * real one. A test installs an adapter, sets the kit's ready flags, calls Show, then invokes the
 * kit's close events by hand to see which stored callbacks run. Showing an ad in the fake fires no
 * event, so callbacks run only when a test invokes one. Calls that reach the kit are read back
 * from kit.calls, where the adapter's Init comes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "kit/ads/ads.hpp"
#include "kit/ads/ads_fixture.hpp"
#include "kit/ads/issdk.hpp"

using Brindle::Ads::Ads;
using Brindle::Ads::Mediations::ISSDK;
using AdType = Ads::AdType;

namespace {

class AdsFacadeTest : public testing_support::AdsFixture {
protected:
    // The adapter is handed over by unique_ptr. The fixture starts with a reachable network, so
    // the kit's Init is recorded during this call.
    void InstallAdapter(bool consent = true) { Ads::Init(std::make_unique<ISSDK>(consent)); }
    int completed = 0;
    int closed = 0;
    Ads::Callback onCompleted = [this] { ++completed; };
    Ads::Callback onClosed = [this] { ++closed; };
};

TEST_F(AdsFacadeTest, WithoutAnAdapterNothingIsLoadedAndShowIsIgnored) {
    // Both ads are ready in the kit, so only the missing adapter can explain the refusals below.
    kit.interstitialReady = kit.rewardedReady = true;
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
        EXPECT_FALSE(Ads::Loaded(type)) << Ads::AdTypeName(type);
        Ads::Show(type, onCompleted, onClosed);
    }
    Ads::HideBanner();
    EXPECT_TRUE(kit.calls.empty());
}

TEST_F(AdsFacadeTest, WithoutNetworkNothingIsLoadedEvenTheBanner) {
    InstallAdapter();
    kit.rewardedReady = true;
    // The kit has no ready query for banners, so a banner counts as loaded once there is an
    // adapter and a network.
    EXPECT_TRUE(Ads::Loaded(AdType::Banner));
    SetReachable(false);
    EXPECT_FALSE(Ads::Loaded(AdType::Banner));
    EXPECT_FALSE(Ads::Loaded(AdType::RewardedVideo));
}

TEST_F(AdsFacadeTest, LoadedAnswersTheKitsReadyQueries) {
    InstallAdapter();
    kit.interstitialReady = true;
    EXPECT_TRUE(Ads::Loaded(AdType::Interstitial));
    EXPECT_FALSE(Ads::Loaded(AdType::RewardedVideo));
    kit.rewardedReady = true;
    EXPECT_TRUE(Ads::Loaded(AdType::RewardedVideo));
}

TEST_F(AdsFacadeTest, BannerCallbackRunsOnlyWhenTheKitReportsTheBannerClosed) {
    InstallAdapter();
    Ads::Show(AdType::Banner, onCompleted);
    EXPECT_EQ(kit.calls.back(), "ShowBanner()");
    EXPECT_EQ(completed, 0);
    kit.bannerClosed.Invoke();
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsFacadeTest, EachKindAsksTheKitForItsOwnShowingWithTheDefaultPlacement) {
    InstallAdapter();
    // Without these flags both shows would be dropped before reaching the kit.
    kit.interstitialReady = kit.rewardedReady = true;
    Ads::Show(AdType::Interstitial);
    Ads::Show(AdType::RewardedVideo);
    Ads::HideBanner();
    EXPECT_EQ(kit.calls,
              (std::vector<std::string>{"Init(true)", "ShowInterstitial()", "ShowRewardedVideo()", "HideBanner"}));
}

TEST_F(AdsFacadeTest, AShowOfAnAdThatIsNotLoadedStoresNoCallback) {
    InstallAdapter();
    Ads::Show(AdType::RewardedVideo, onCompleted, onClosed);
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(true)"});
    // Fires the event with both outcomes, so that either callback would be noticed had it been
    // stored.
    kit.rewardedVideoClosed.Invoke(true);
    kit.rewardedVideoClosed.Invoke(false);
    EXPECT_EQ(completed + closed, 0);
}

TEST_F(AdsFacadeTest, ATwoArgumentShowKeepsTheClosedCallbackOfAnEarlierThreeArgumentShow) {
    InstallAdapter();
    kit.rewardedReady = true;
    int secondCompleted = 0;
    Ads::Show(AdType::RewardedVideo, onCompleted, onClosed);
    // Replaces the completed callback but leaves the closed one from the line above. The close
    // without reward then raises closed to 1, and the close with reward raises secondCompleted to
    // 1 while completed stays 0.
    Ads::Show(AdType::RewardedVideo, [&] { ++secondCompleted; });
    kit.rewardedVideoClosed.Invoke(false);
    EXPECT_EQ(closed, 1) << "the old closed callback still runs";
    kit.rewardedVideoClosed.Invoke(true);
    EXPECT_EQ(secondCompleted, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(AdsFacadeTest, ARewardlessCloseAfterOnlyTwoArgumentShowsRunsNothing) {
    InstallAdapter();
    kit.rewardedReady = true;
    Ads::Show(AdType::RewardedVideo, onCompleted);
    kit.rewardedVideoClosed.Invoke(false);
    EXPECT_EQ(completed + closed, 0);
}

TEST_F(AdsFacadeTest, CallbacksAreNeverClearedSoARepeatedEventRunsThemAgain) {
    InstallAdapter();
    kit.interstitialReady = true;
    Ads::Show(AdType::Interstitial, onCompleted);
    kit.interstitialClosed.Invoke();
    kit.interstitialClosed.Invoke();
    EXPECT_EQ(completed, 2);
}

TEST_F(AdsFacadeTest, AnUnknownAdTypeIsAnArgumentErrorOfTheAdapterThatTheFacadeLogs) {
    // This adapter is called directly, not through the facade, so the exception reaches the test.
    // The facade calls further down catch the same error and log it.
    ISSDK adapter(true);
    try {
        adapter.Loaded(static_cast<AdType>(7));
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Wrong argument type: 7!");
    }
    EXPECT_THROW(adapter.Show(static_cast<AdType>(-1)), std::invalid_argument);

    InstallAdapter();
    EXPECT_FALSE(Ads::Loaded(static_cast<AdType>(7)));
    Ads::Show(static_cast<AdType>(7), onCompleted, onClosed);
    // One line comes from Loaded and one from Show.
    EXPECT_EQ(CountLines("Wrong argument type: 7!"), 2);
    EXPECT_EQ(world.CountLogs(engine::LogLevel::Error), 2);
}

TEST_F(AdsFacadeTest, ShowDebugOnlyWarnsThatThereIsNoDebugConsole) {
    InstallAdapter();
    Ads::ShowDebug();
    EXPECT_EQ(CountLines("Ads => IronSource SDK not contains debug console!"), 1);
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(true)"});
}

TEST_F(AdsFacadeTest, ANewAdapterReplacesTheOldOneWhoseEventsNoLongerRunCallbacks) {
    InstallAdapter();
    kit.interstitialReady = true;
    Ads::Show(AdType::Interstitial, onCompleted);
    // The callback stored by the first adapter is not carried over to the second.
    InstallAdapter(false);
    kit.interstitialClosed.Invoke();
    EXPECT_EQ(completed, 0);
    // A count of 2 would mean the replaced adapter had stayed subscribed.
    EXPECT_EQ(kit.interstitialClosed.SubscriberCount(), 1u);
}

}  // namespace

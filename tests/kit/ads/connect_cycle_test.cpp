/*
 * Covers the adapter's connect cycle, which waits for a network before it initialises the kit.
 * Tests switch reachability and advance the world's clock, then count log lines and kit calls. The
 * cycle runs on BrindleManager's helper object, so it depends neither on the scene that started it
 * nor on the time scale, but it does end when its adapter is dropped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kit/ads/ads_fixture.hpp"
#include "kit/ads/brindle_manager.hpp"
#include "kit/ads/issdk.hpp"
#include "platform/engine.hpp"

using Brindle::Ads::Ads;
using Brindle::Ads::Mediations::ISSDK;
using Brindle::Manager::BrindleManager;

namespace {

class ConnectCycleTest : public testing_support::AdsFixture {};

TEST_F(ConnectCycleTest, WithNetworkTheKitIsInitialisedAtOnceWithTheConsentFlag) {
    Ads::Init(std::make_unique<ISSDK>(false));
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(false)"});
    EXPECT_EQ(AdsLines(), (std::vector<std::string>{"Ads => Start connect cycle", "Ads => End connect cycle"}));
    // One subscription per event; a second would run callbacks twice for one close.
    EXPECT_EQ(kit.bannerClosed.SubscriberCount(), 1u);
    EXPECT_EQ(kit.rewardedVideoClosed.SubscriberCount(), 1u);
    EXPECT_EQ(kit.interstitialClosed.SubscriberCount(), 1u);
}

TEST_F(ConnectCycleTest, WithoutNetworkItRetriesEveryThreeRealSecondsUntilReachable) {
    SetReachable(false);
    // With scaled time the waits would never end at a scale of 0.
    world.engine().SetTimeScale(0);  // the waits are in real time
    Ads::Init(std::make_unique<ISSDK>(true));
    EXPECT_EQ(CountLines("Ads => No internet!"), 1);
    // The first attempt is at 0 s. At 2.9 s there is still one error, at 3.1 s two and at 6.1 s
    // three; the attempt at about 9 s finds the network and calls Init.
    world.Advance(2.9);
    EXPECT_EQ(CountLines("Ads => No internet!"), 1);
    world.Advance(0.2);
    EXPECT_EQ(CountLines("Ads => No internet!"), 2);
    world.Advance(3.0);
    EXPECT_EQ(CountLines("Ads => No internet!"), 3);
    EXPECT_TRUE(kit.calls.empty());

    SetReachable(true);
    world.Advance(3.0);
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(true)"});
    // Further time must add no lines, which shows that the cycle stopped after connecting.
    world.Advance(10.0);
    EXPECT_EQ(CountLines("Ads => No internet!"), 3);
    EXPECT_EQ(CountLines("Ads => Start connect cycle"), 1);
    EXPECT_EQ(CountLines("Ads => End connect cycle"), 1);
    for (const auto& [level, line] : world.logs()) {
        if (line == "Ads => No internet!") {
            EXPECT_EQ(level, engine::LogLevel::Error);
        }
    }
}

TEST_F(ConnectCycleTest, TheCycleRunsOnTheManagersObjectAndOutlivesTheSceneThatStartedIt) {
    SetReachable(false);
    world.engine().RegisterScene("Main", {});
    world.engine().LoadScene("Main");
    Ads::Init(std::make_unique<ISSDK>(true));
    world.engine().UnloadSceneAsync("Main");
    // The unload is asynchronous and needs frames to complete.
    world.RunFrames(2);
    ASSERT_EQ(world.engine().GetScene("Main"), nullptr);

    engine::GameObject* helperObject = world.engine().Find("[BrindleManager]");
    ASSERT_NE(helperObject, nullptr);
    EXPECT_EQ(helperObject, BrindleManager::helper().gameObject());
    EXPECT_EQ(helperObject->scene()->name(), engine::Engine::kPersistentSceneName);
    SetReachable(true);
    world.Advance(3.0);
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(true)"});
}

TEST_F(ConnectCycleTest, TheHelperIsMadeOnceAndLeavesTheActiveSceneAlone) {
    world.engine().RegisterScene("Main", {});
    engine::Scene* main = world.engine().LoadScene("Main");
    BrindleManager::Helper& first = BrindleManager::helper();
    EXPECT_EQ(&first, &BrindleManager::helper());
    EXPECT_EQ(world.engine().activeScene(), main);
}

TEST_F(ConnectCycleTest, AnAdapterReplacedWhileWaitingEndsItsCycle) {
    SetReachable(false);
    Ads::Init(std::make_unique<ISSDK>(true));
    Ads::Reset();
    SetReachable(true);
    // Long enough for two retry intervals, with the network back, so a cycle still alive would
    // have called Init.
    world.Advance(6.0);
    EXPECT_TRUE(kit.calls.empty());
    EXPECT_EQ(CountLines("Ads => No internet!"), 1);
}

}  // namespace

#pragma once
// The real Main scene with a rewarded ad the test finishes or closes by
// hand, and recorders on every seam the rewards call out through (music,
// tutorial, lucky spin, fly box, ad-view count).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "kit/ads/ads.hpp"

class AdsController;
class UiController;

namespace progression {
class OfflineEarnings;
class StorePanel;
class TapBoost;
}  // namespace progression

namespace reward_testing {

class ScriptedAds : public Brindle::Ads::Ads::IAdsMediation {
public:
    bool ready = true;
    int shows = 0;

    void Show(AdType) override { ++shows; }
    void Show(AdType, Callback onCompleted) override {
        ++shows;
        pending_ = std::move(onCompleted);
    }
    void Show(AdType type, Callback onCompleted, Callback) override { Show(type, std::move(onCompleted)); }
    void HideBanner() override {}
    void ShowDebug() override {}
    bool Loaded(AdType) override { return ready; }

    // The player watches the ad to its end (true when one was showing).
    bool Finish();
    // The player closes the ad before its reward.
    void CloseEarly() { pending_ = nullptr; }

private:
    Callback pending_;
};

// What went out through the seams.
struct SeamLog {
    std::vector<bool> volume;  // true: silenced
    int adViews = 0;
    int spinsStarted = 0;
    int awardsByAngle = 0;
    float spinMultiplier = 1;
    int flyRewards = 0;
    int spinsAdded = 0;
    std::int32_t tutorialStep = -1;
    bool handShowing = false;
    int nextStepCalls = 0;
};

class RewardScreenTest : public ::testing::Test {
protected:
    RewardScreenTest();
    ~RewardScreenTest() override;

    static AdsController& Ads();
    static progression::OfflineEarnings& Offline();
    static progression::StorePanel& Store();
    static progression::TapBoost& Boost();
    static UiController& Ui();
    static bool Active(const engine::GameObject* object);
    // The tutorial, seen through its seam, at a step (with its hand showing or not).
    void UseTutorial(std::int32_t step, bool handShowing = false);

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    ScriptedAds* video = nullptr;
    SeamLog seams;
};

}  // namespace reward_testing

/*
 * Runs the rate prompt's timer over simulated time and counts how often its panel opens. Each run
 * gets a new controller, while the stored count of panels shown carries over between runs. Two is
 * the limit: showing the panel twice uses it up, and rating sets the count there at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/rate_us/rate_us_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"

using engine::PrefsStore;

namespace {

class RateUsTest : public ::testing::Test {
protected:
    RateUsTest() {
        world.engine().application().urlOpener = [this](const std::string& url) { opened.push_back(url); };
    }

    // One run of the game: a fresh controller reading the stored count.
    RateUsController* StartRun() {
        if (object) world.engine().Destroy(object);
        object = world.engine().CreateObject("RateUs");
        panel = world.engine().CreateObject("Panel");
        // Starts hidden, since an active panel is counted as an opening.
        panel->SetActive(false);
        auto* controller = object->AddComponent<RateUsController>();
        controller->panelRateUs = panel;
        world.RunFrames(1);
        return controller;
    }

    // Counts the panel's openings over a stretch of real time, closing it each time as a player would.
    int PanelsOver(RateUsController& controller, double seconds) {
        int shown = 0;
        // Time is rounded up to half seconds: 120.4 takes 241 steps, which is 120.5 s. The 1.0
        // that follows ends at 121.5 s.
        for (double t = 0; t < seconds; t += 0.5) {
            world.Advance(0.5);
            if (panel->activeSelf()) {
                ++shown;
                // Without closing it the same opening would be counted again half a second later.
                controller.NotSetRate();
            }
        }
        return shown;
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    engine::GameObject* object = nullptr;
    engine::GameObject* panel = nullptr;
    std::vector<std::string> opened;
};

TEST_F(RateUsTest, TheFirstRunAsksAfterTwoMinutesAndTheNextAfterFour) {
    RateUsController* first = StartRun();
    EXPECT_EQ(PanelsOver(*first, 120.4), 0);
    EXPECT_EQ(PanelsOver(*first, 1.0), 1);
    EXPECT_EQ(PrefsStore::GetInt(RateUsController::kShownKey), 1);
    EXPECT_EQ(PanelsOver(*first, 180 - 121.4), 0) << "a run of 3 minutes";

    RateUsController* second = StartRun();
    EXPECT_EQ(PanelsOver(*second, 240.4), 0);
    EXPECT_EQ(PanelsOver(*second, 1.0), 1);
    EXPECT_EQ(PrefsStore::GetInt(RateUsController::kShownKey), 2);

    RateUsController* third = StartRun();
    EXPECT_EQ(PanelsOver(*third, 600), 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsTest, ClosingTheFirstPanelStillLeavesTheSecondInTheSameRun) {
    RateUsController* run = StartRun();
    // The second panel comes within 300 s, so its four minutes cannot start at the first one's
    // closing: 120 + 240 would be 360.
    EXPECT_EQ(PanelsOver(*run, 300), 2);
    EXPECT_EQ(run->howPanelRateUsShowen, 2);
}

TEST_F(RateUsTest, RatingOpensTheGamesPageAndEndsThePromptsForGood) {
    RateUsController* run = StartRun();
    world.Advance(121.5);
    ASSERT_TRUE(panel->activeSelf());
    run->SetRate();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(opened, std::vector<std::string>{"https://brushwork.example/"});
    world.ReopenStore();
    EXPECT_EQ(PrefsStore::GetInt(RateUsController::kShownKey), 2);
    EXPECT_EQ(PanelsOver(*run, 300), 0);
}

TEST_F(RateUsTest, TheTimerCountsRealTimeWhileTheGameIsStopped) {
    world.engine().SetTimeScale(0);
    StartRun();
    // 7,290 frames at 60 a second make 121.5 s, just past two minutes.
    world.RunFrames(121 * 60 + 30);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace

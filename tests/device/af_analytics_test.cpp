/*
 * Counts ads and checks which milestone events reach the analytics file. A test may first store an
 * earlier count, then starts the component, reports ads and reads back the file, one JSON object
 * to a line. The count lives in the preferences store, so milestones belong to the whole life of
 * the game and not to one run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "device/analytics/af_analytics.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/analytics/apps_flyer_sdk.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace {

class AfAnalyticsTest : public ::testing::Test {
protected:
    AF_Analytics* Start(const std::string& devKey = "dev-key-of-the-account") {
        auto* component = world.engine().CreateObject("Analytics")->AddComponent<AF_Analytics>();
        // Set before the first frame, in which the component starts up.
        component->_devKey = devKey;
        world.RunFrames(1);
        return component;
    }

    // The milestone events in the analytics file, as "name=value".
    std::vector<std::string> Milestones() const {
        std::vector<std::string> found;
        std::ifstream in(world.dataDir() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            // Lines of other SDKs and the start-up event are left out, so the result can be
            // compared whole.
            if (event["sdk"] != analytics::AppsFlyerSdk::kSdkName) continue;
            if (event["event"] == analytics::AppsFlyerSdk::kInitializedEvent) continue;
            for (const auto& [key, value] : event["params"].items()) {
                // An event gives one entry per parameter, such as Ads10:Ads10=10. get throws on a
                // JSON number, so values must be written as strings.
                found.push_back(event["event"].get<std::string>() + ":" + key + "=" + value.get<std::string>());
            }
        }
        return found;
    }

    std::string FileText() const {
        std::ifstream in(world.dataDir() / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(AfAnalyticsTest, TheFirstTenthAndTwentyFifthAdAreMilestonesOverTheGamesLife) {
    AF_Analytics* analytics = Start();
    EXPECT_EQ(AF_Analytics::Instance.get(), analytics);
    for (int i = 0; i < 30; ++i) analytics->CheckAdsEvent();
    EXPECT_EQ(Milestones(), (std::vector<std::string>{"Ads1:Ads1=1", "Ads10:Ads10=10", "Ads25:Ads25=25"}));
    // The count is then read from disk, which shows that counting saves it.
    world.ReopenStore();
    EXPECT_EQ(engine::PrefsStore::GetInt(AF_Analytics::kCountKey), 30);
    EXPECT_EQ(FileText().find("dev-key-of-the-account"), std::string::npos);
    EXPECT_FALSE(world.LogContains("dev-key-of-the-account"));
}

TEST_F(AfAnalyticsTest, AStoredCountPastTheLastMilestoneNeverSendsOneAgain) {
    engine::PrefsStore::SetInt(AF_Analytics::kCountKey, 30);
    AF_Analytics* analytics = Start();
    for (int i = 0; i < 5; ++i) analytics->CheckAdsEvent();
    EXPECT_TRUE(Milestones().empty());
    // Counting goes on after the last milestone: 30 + 5.
    EXPECT_EQ(engine::PrefsStore::GetInt(AF_Analytics::kCountKey), 35);
}

TEST_F(AfAnalyticsTest, ACountJustBelowAMilestoneSendsItOnTheNextAd) {
    engine::PrefsStore::SetInt(AF_Analytics::kCountKey, 9);
    Start()->CheckAdsEvent();
    EXPECT_EQ(Milestones(), std::vector<std::string>{"Ads10:Ads10=10"});
}

}  // namespace

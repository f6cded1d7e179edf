/*
 * Sends events straight to the sink and through the two SDK wrappers, then judges them by what
 * reached analytics.jsonl in the test world's data folder. Parsed lines serve for checking values,
 * the raw text for what parsing would hide.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/analytics/analytics_sink.hpp"
#include "platform/analytics/apps_flyer_sdk.hpp"
#include "platform/analytics/facebook_sdk.hpp"

using analytics::AnalyticsSink;
using analytics::AppsFlyerSdk;
using analytics::FacebookSdk;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(world.dataDir() / "analytics.jsonl");
        // A line that is not valid JSON makes parse throw and so fails the test. A file that was
        // never created gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::string FileText() const {
        std::ifstream in(world.dataDir() / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing_support::TestWorld world;
    // Declared after world, so it is destroyed first, while the engine still exists.
    testing_support::GameStateReset reset;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithTimeSdkEventAndParams) {
    AnalyticsSink::Write("facebook", "ViewedAds", {{"fb_description", "RewardedVideo"}});
    AnalyticsSink::Write("appsflyer", "Ads1", {{"Ads1", "1"}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": "2026-01-01T12:00:00", "sdk": "facebook",
        "event": "ViewedAds", "params": {"fb_description": "RewardedVideo"}})"));
    EXPECT_EQ(lines[1]["sdk"], "appsflyer");
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"({"Ads1": "1"})"));
    // nlohmann::json sorts the members of an object when parsing, so their written order shows
    // only in the raw text.
    EXPECT_EQ(FileText().rfind("{\"time\":", 0), 0u) << "members in the documented order";
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsWrittenReplacedInsteadOfFailing) {
    AnalyticsSink::Write("facebook", "bad\xff", {{"k", "\xc3"}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The stray byte 0xff becomes U+FFFD, which is EF BF BD in UTF-8. The bad parameter value must
    // not stop the line from being written either.
    EXPECT_EQ(lines[0]["event"], "bad\xef\xbf\xbd");
}

TEST_F(AnalyticsTest, AnUnwritableDataFolderDropsTheEventWithAWarning) {
    const auto blocker = world.dataDir() / "blocker";
    // The temporary stream closes at the end of this statement. A plain file cannot have children,
    // so the path set next can never be created, whatever the user's permissions.
    std::ofstream(blocker) << "a file, not a folder";
    world.engine().application().SetPersistentDataPath(blocker / "inner");
    AnalyticsSink::Write("facebook", "ViewedAds");
    EXPECT_TRUE(world.LogContains("Analytics: cannot write"));
}

TEST_F(AnalyticsTest, FacebookEventsNeedTheSdkInitialised) {
    FacebookSdk::LogAppEvent("ViewedAds", {{"fb_description", "RewardedVideo"}});
    FacebookSdk::ActivateApp();
    // Early events are dropped, not queued: the three lines counted further down hold nothing from
    // before Init.
    EXPECT_TRUE(Lines().empty());
    int completions = 0;
    FacebookSdk::Init([&] { ++completions; });
    EXPECT_TRUE(FacebookSdk::IsInitialized());
    // The completion has already run when Init returns, as no frame passes in between.
    EXPECT_EQ(completions, 1);
    FacebookSdk::ActivateApp();
    FacebookSdk::LogAppEvent("ViewedAds", {{"fb_description", "RewardedVideo"}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "fb_sdk_initialized");
    EXPECT_EQ(lines[1]["event"], "fb_mobile_activate_app");
    EXPECT_EQ(lines[2]["params"]["fb_description"], "RewardedVideo");
}

TEST_F(AnalyticsTest, AppsFlyerSendsAfterInitAndNeverWritesTheKey) {
    AppsFlyerSdk::SendEvent("Ads1", {{"Ads1", "1"}});
    AppsFlyerSdk::Init("", "id1234");
    EXPECT_FALSE(AppsFlyerSdk::IsInitialized());
    AppsFlyerSdk::Init("secret-dev-key", "id1234");
    AppsFlyerSdk::SendEvent("Ads10", {{"Ads10", "10"}});
    const auto lines = Lines();
    // Two lines are the initialisation event and Ads10; Ads1 came too early and is not sent later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "af_sdk_initialized");
    EXPECT_EQ(lines[1]["event"], "Ads10");
    // The key is looked for in the whole file and in the log, so it would be found in any field or
    // message.
    EXPECT_EQ(FileText().find("secret-dev-key"), std::string::npos);
    EXPECT_FALSE(world.LogContains("secret-dev-key"));
    EXPECT_TRUE(world.LogContains("AppsFlyer: the event \"Ads1\" came before the SDK was initialised"));
}

}  // namespace

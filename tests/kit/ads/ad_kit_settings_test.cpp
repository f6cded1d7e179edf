/*
 * Checks how the ad settings are read from settings/deployment.json, first with the shipped file
 * and then with broken, missing or malformed ones. Each bad-file test writes its text into a
 * temporary assets folder, points the engine there and reloads, then looks at the values and at
 * the captured log. The settings are static state, so the fixture restores the real assets root
 * and reloads after every test. Key values must stay out of the log in the good case as well as
 * the bad ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/temp_dir.hpp"
#include "harness/test_world.hpp"
#include "kit/ads/ad_kit_settings.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"

using desktop_ads::DeploymentSettings;
using testing_support::TestWorld;

namespace {

class AdKitSettingsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so world is still usable here. Without the reload,
    // the next test would start with this test's settings.
    ~AdKitSettingsTest() override {
        world.engine().SetAssetsRoot(BRUSHWORK_ASSETS_DIR);
        AdKitSettings::Reload();
    }

    // Points the assets at a folder whose settings file holds text (or none at all).
    void UseSettingsFile(const std::string* text) {
        std::filesystem::create_directories(assets / "settings");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Reload reads it. With a null text the folder exists but the file does not.
        if (text) std::ofstream(assets / "settings" / "deployment.json") << *text;
        world.engine().SetAssetsRoot(assets.path());
        AdKitSettings::Reload();
    }

    // Only Error lines count, so a fragment logged at a lower level does not satisfy a test.
    bool ErrorNames(const std::string& fragment) const {
        for (const auto& [level, line] : world.logs()) {
            if (level == engine::LogLevel::Error && line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    bool LogsMention(const std::string& text) const { return world.LogContains(text); }

    TestWorld world;
    testing_support::TempDir assets;
};

TEST_F(AdKitSettingsTest, TheShippedFileHoldsWellFormedKeysAndServiceAddresses) {
    AdKitSettings::Reload();
    EXPECT_TRUE(AdKitSettings::IsWellFormedAppKey(AdKitSettings::IRONSOURCE_APP_KEY_ANDROID()));
    EXPECT_TRUE(AdKitSettings::IsWellFormedAppKey(AdKitSettings::IRONSOURCE_APP_KEY_IOS()));
    EXPECT_EQ(AdKitSettings::appId(), AdKitSettings::IRONSOURCE_APP_KEY_ANDROID());
    EXPECT_EQ(AdKitSettings::KitOptions().appKey, AdKitSettings::appId());
    EXPECT_FALSE(AdKitSettings::KitOptions().enableBanner);
    for (const char* service :
         {"/services/crossPromotionUrl", "/services/crossPromotionGeoUrl", "/services/consentMailUrl",
          "/services/countryLookupUrl"}) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(DeploymentSettings::Text(service).rfind("https://services.brushwork.example/", 0), 0u) << service;
    }
    EXPECT_FALSE(DeploymentSettings::Text("/analytics/appsFlyerDevKey").empty());
    EXPECT_FALSE(DeploymentSettings::Text("/analytics/facebookAppId").empty());
    EXPECT_EQ(DeploymentSettings::TextList("/adKit/enforcedCountries").size(), 27u);
    EXPECT_EQ(world.CountLogs(engine::LogLevel::Error), 0);
    EXPECT_FALSE(LogsMention(AdKitSettings::appId()));
}

TEST_F(AdKitSettingsTest, ABrokenFileIsReportedWithItsNameAndPositionAndLeavesTheKeysEmpty) {
    const std::string text = "{\n  \"adKit\": {\n    \"IRONSOURCE_APP_KEY_ANDROID\": \"5e1c9a07\",,\n  }\n}\n";
    UseSettingsFile(&text);
    EXPECT_TRUE(ErrorNames((assets / "settings" / "deployment.json").string()));
    EXPECT_TRUE(ErrorNames("line 3, column"));
    EXPECT_EQ(AdKitSettings::IRONSOURCE_APP_KEY_ANDROID(), "");
    EXPECT_EQ(AdKitSettings::appId(), "");
    EXPECT_EQ(DeploymentSettings::Text("/services/consentMailUrl"), "");
    EXPECT_FALSE(LogsMention("5e1c9a07"));
}

TEST_F(AdKitSettingsTest, AMissingFileIsReportedByNameAndLeavesTheKeysEmpty) {
    UseSettingsFile(nullptr);
    EXPECT_TRUE(ErrorNames("deployment.json is missing"));
    EXPECT_EQ(AdKitSettings::IRONSOURCE_APP_KEY_IOS(), "");
}

TEST_F(AdKitSettingsTest, AKeyThatIsNotEightLowerCaseHexDigitsIsRefusedWithoutBeingLogged) {
    // The first key has eight digits but upper-case letters, the second is lower case but has only
    // seven digits, so each breaks one half of the rule.
    const std::string text =
        R"({"adKit": {"IRONSOURCE_APP_KEY_ANDROID": "5E1C9A07", "IRONSOURCE_APP_KEY_IOS": "a83f2d6"}})";
    UseSettingsFile(&text);
    EXPECT_EQ(AdKitSettings::IRONSOURCE_APP_KEY_ANDROID(), "");
    EXPECT_EQ(AdKitSettings::IRONSOURCE_APP_KEY_IOS(), "");
    EXPECT_TRUE(ErrorNames("IRONSOURCE_APP_KEY_ANDROID"));
    EXPECT_TRUE(ErrorNames("IRONSOURCE_APP_KEY_IOS"));
    EXPECT_FALSE(LogsMention("5E1C9A07"));
    EXPECT_FALSE(LogsMention("a83f2d6"));
}

TEST_F(AdKitSettingsTest, AFileThatIsNotAnObjectIsReported) {
    // This is valid JSON with an array at its root, so it gets past the parser and must be refused
    // by a separate check.
    const std::string text = R"(["5e1c9a07"])";
    UseSettingsFile(&text);
    EXPECT_TRUE(ErrorNames("does not hold a JSON object"));
    EXPECT_EQ(AdKitSettings::appId(), "");
}

}  // namespace

/*
 * Follows the start-up sequence from creating AdsStartup to running ads: the consent check, the
 * optional dialog, the adapter's connect cycle and the analytics events. The fake kit supplies the
 * consent answers, which a test sets before LaunchSDKs. Results are read from the ordered log
 * lines, the recorded kit calls, the stored GDPRIsChecked preference and the analytics file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kit/ads/ads_fixture.hpp"
#include "kit/ads/ads_startup.hpp"
#include "platform/analytics/analytics_sink.hpp"
#include "platform/prefs/prefs_store.hpp"

using Brindle::Ads::Ads;
using Brindle::Ads::AdsStartup;

namespace {

class AdsStartupTest : public testing_support::AdsFixture {
protected:
    // Reads the sink's file line by line and takes the value after "event":", a marker 9
    // characters long. In {"event":"x"} the marker starts at 1, the value at 10 and the closing
    // quote is at 11, so the length is 11 - 9 - 1 = 1. A file that cannot be opened gives an empty
    // list.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> events;
        std::ifstream in(analytics::AnalyticsSink::FilePath());
        for (std::string line; std::getline(in, line);) {
            const auto start = line.find("\"event\":\"");
            if (start != std::string::npos)
                events.push_back(line.substr(start + 9, line.find('"', start + 9) - start - 9));
        }
        return events;
    }
};

// The connect cycle's lines fall between steps 2 and 3 because, with a network, the whole cycle
// finishes inside the call that starts it.
const std::vector<std::string> kInitAdsLines = {
    "GDPR ==> force InitAds step 1", "GDPR ==> force InitAds step 2", "Ads => Start connect cycle",
    "Ads => End connect cycle",      "GDPR ==> force InitAds step 3",
};

std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(AdsStartupTest, CreatingItInitialisesTheConsentUtilityAndLeavesTheLoaderWaiting) {
    AdsStartup startup;
    EXPECT_EQ(kit.consent.inits, 1);
    EXPECT_FALSE(startup.CanCloseLoader());
    EXPECT_FALSE(startup.gdprIsChecked());
    EXPECT_FALSE(Ads::Loaded(Ads::AdType::Banner)) << "no adapter before LaunchSDKs";
}

TEST_F(AdsStartupTest, OutsideEnforcedCountriesAdsStartWithTheKitsAnswerAndNoDialog) {
    // Differs from the fake's default of false, so the Init(true) below proves that the kit's
    // answer was passed on.
    kit.consent.personalised = true;
    AdsStartup startup;
    startup.LaunchSDKs();
    EXPECT_EQ(AdsLines(),
              Joined({"GDPR ==> checkIsGDPREnforcedCountry():False", "GDPR ==> force InitAds"}, kInitAdsLines));
    EXPECT_TRUE(kit.consent.dialogsShownFor.empty());
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(true)"});
    // The check is stored as done even though no dialog was shown.
    EXPECT_EQ(engine::PrefsStore::GetInt("GDPRIsChecked", 0), 1);
    EXPECT_TRUE(startup.CanCloseLoader());
    EXPECT_TRUE(Ads::Loaded(Ads::AdType::Banner));
}

TEST_F(AdsStartupTest, FirstStartInAnEnforcedCountryShowsTheDialogAndStartsAdsAtOnce) {
    kit.consent.enforced = true;
    AdsStartup startup;
    startup.LaunchSDKs();
    EXPECT_EQ(AdsLines(), Joined({"GDPR ==> checkIsGDPREnforcedCountry():True",
                                  "GDPR ==> _gdprIsChecked.Value:False | checkIfGDPRAgreedPolicyUpdates():False",
                                  "GDPR ==> showGDPRDialog"},
                                 kInitAdsLines));
    EXPECT_EQ(kit.consent.dialogsShownFor, std::vector<std::string>{AdsStartup::kConsentReceiverName});
    // Ads do not wait for the dialog to be answered; personalised is still false here, which gives
    // Init(false).
    EXPECT_EQ(kit.calls, std::vector<std::string>{"Init(false)"}) << "the answer the kit has at that moment";
    EXPECT_TRUE(startup.gdprIsChecked());
}

struct LaterStartCase {
    bool policyUpdated;
    bool dialogShown;
};

class LaterStartInEnforcedCountry : public AdsStartupTest, public ::testing::WithParamInterface<LaterStartCase> {};

TEST_P(LaterStartInEnforcedCountry, ShowsTheDialogAgainOnlyForAPolicyUpdate) {
    // Stands for an earlier run that already completed the check.
    engine::PrefsStore::SetInt("GDPRIsChecked", 1);
    kit.consent.enforced = true;
    kit.consent.policyUpdated = GetParam().policyUpdated;
    AdsStartup startup;
    startup.LaunchSDKs();
    const std::string policy = GetParam().policyUpdated ? "True" : "False";
    // Index 1 is the line after the country check. at() throws if the line is absent, so the test
    // fails cleanly instead of reading past the end.
    EXPECT_EQ(AdsLines().at(1), "GDPR ==> _gdprIsChecked.Value:True | checkIfGDPRAgreedPolicyUpdates():" + policy);
    EXPECT_EQ(kit.consent.dialogsShownFor.size(), GetParam().dialogShown ? 1u : 0u);
    EXPECT_EQ(CountLines("GDPR ==> showGDPRDialog"), GetParam().dialogShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaterStartInEnforcedCountry,
                         ::testing::Values(LaterStartCase{false, false}, LaterStartCase{true, true}));

TEST_F(AdsStartupTest, TheSocialSdkIsInitialisedAndTheAppActivatedOncePerRun) {
    AdsStartup startup;
    startup.LaunchSDKs();
    // The first launch writes both events and a second launch on the same object adds none. A new
    // AdsStartup in the same process adds only an activation, as the SDK is already initialised,
    // making three in total.
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"fb_sdk_initialized", "fb_mobile_activate_app"}));
    startup.LaunchSDKs();
    EXPECT_EQ(AnalyticsEvents().size(), 2u);

    AdsStartup nextScene;
    nextScene.LaunchSDKs();
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"fb_sdk_initialized", "fb_mobile_activate_app", "fb_mobile_activate_app"}));
}

}  // namespace

/*
 * Checks the ad kit's consent answers: whether the device's country enforces GDPR, how long a
 * stored answer holds, and what a click in the dialog stores. Settings go in as a temporary
 * deployment.json, which DeploymentSettings loads before the consent object's Init. Answers come
 * back out through the consent object and the PrefsStore keys behind it. The loaded settings are
 * shared through static calls, so the fixture puts the shipped ones back when a test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "desktop_kit_fixture.hpp"
#include "harness/temp_dir.hpp"
#include "platform/desktop_ads/consent_dialog.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/desktop_ads/desktop_consent.hpp"
#include "platform/prefs/prefs_store.hpp"

using desktop_ads::DesktopConsent;
using engine::PrefsStore;

namespace {

class DesktopConsentTest : public testing_support::DesktopKitFixture {
protected:
    // Reload is static, so the settings it read would otherwise carry over into the next test, and
    // TheShippedSettingsEnforceNoCountry would read them. The body runs before the members and the
    // base are destroyed, so the world is still there to take the root.
    ~DesktopConsentTest() override {
        world.engine().SetAssetsRoot(BRUSHWORK_ASSETS_DIR);
        desktop_ads::DeploymentSettings::Reload();
    }

    // Wraps the given text as the adKit value, so it must be a complete JSON value:
    // {"consentPolicyVersion": 2} gives {"adKit": {"consentPolicyVersion": 2}}. The order matters:
    // file, assets root, Reload, then Init. A second call overwrites the file and returns the same
    // consent object, initialised again.
    DesktopConsent& ConsentWithSettings(const std::string& adKitJson) {
        std::filesystem::create_directories(assets / "settings");
        // The unnamed stream closes at the end of this statement, so the whole file is on disk
        // before Reload reads it.
        std::ofstream(assets / "settings" / "deployment.json") << R"({"adKit": )" << adKitJson << "}";
        world.engine().SetAssetsRoot(assets.path());
        desktop_ads::DeploymentSettings::Reload();
        DesktopConsent& consent = kit->desktopConsent();
        consent.Init();
        return consent;
    }

    testing_support::TempDir assets;
};

struct CountryCase {
    const char* deviceCountry;
    bool enforced;
};

class EnforcedCountry : public DesktopConsentTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(EnforcedCountry, IsTheDeviceCountryOnTheSettingsList) {
    DesktopConsent& consent = ConsentWithSettings(
        std::string(R"({"enforcedCountries": ["DE", "FR"], "deviceCountry": ")") + GetParam().deviceCountry + "\"}");
    EXPECT_EQ(consent.CheckIsGDPREnforcedCountry(), GetParam().enforced) << GetParam().deviceCountry;
}

// The match is exact: "de" is not "DE", and an empty country matches no entry.
INSTANTIATE_TEST_SUITE_P(Cases, EnforcedCountry,
                         ::testing::Values(CountryCase{"DE", true}, CountryCase{"FR", true}, CountryCase{"US", false},
                                           CountryCase{"de", false}, CountryCase{"", false}));

TEST_F(DesktopConsentTest, TheShippedSettingsEnforceNoCountry) {
    DesktopConsent& consent = kit->desktopConsent();
    consent.Init();
    EXPECT_FALSE(consent.CheckIsGDPREnforcedCountry());
}

TEST_F(DesktopConsentTest, AnAnswerIsKeptForThePolicyVersionAndARaisedVersionAsksAgain) {
    DesktopConsent& consent = ConsentWithSettings(R"({"consentPolicyVersion": 2})");
    EXPECT_TRUE(consent.CheckIfGDPRAgreedPolicyUpdates()) << "never answered";
    EXPECT_FALSE(consent.IsPersonalisedAdsAgreed());
    consent.StoreAnswer(true);
    EXPECT_FALSE(consent.CheckIfGDPRAgreedPolicyUpdates());
    EXPECT_TRUE(consent.IsPersonalisedAdsAgreed());
    EXPECT_EQ(PrefsStore::GetInt(DesktopConsent::kPolicyVersionKey), 2);

    // The reference from the first call still names the kit's one consent object, so only the
    // settings change here. The stored answer belongs to version 2, which is below 3, so the
    // question is open again.
    ConsentWithSettings(R"({"consentPolicyVersion": 3})");
    EXPECT_TRUE(consent.CheckIfGDPRAgreedPolicyUpdates());
}

struct AnswerCase {
    bool accept;
    int stored;
};

class ConsentDialogAnswer : public DesktopConsentTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentDialogAnswer, IsStoredAndClosesTheDialog) {
    DesktopConsent& consent = kit->desktopConsent();
    consent.Init();
    consent.ShowGDPRDialog("[BrindleConsent]");
    // Asking again while the dialog is up must not open a second one.
    consent.ShowGDPRDialog("[BrindleConsent]");
    world.RunFrames(1);
    ASSERT_NE(consent.dialog(), nullptr);
    EXPECT_EQ(world.engine().FindObjectsOfType<desktop_ads::ConsentDialog>().size(), 1u) << "one dialog at a time";
    desktop_ads::ConsentDialog* dialog = consent.dialog();
    // The answer closes the dialog, so the local pointer is not used after this click.
    world.Click((GetParam().accept ? dialog->acceptButton() : dialog->declineButton())->gameObject());
    // The default of -1 tells a stored refusal, 0, from no stored answer at all.
    EXPECT_EQ(PrefsStore::GetInt(DesktopConsent::kPersonalisedAdsKey, -1), GetParam().stored);
    EXPECT_EQ(consent.IsPersonalisedAdsAgreed(), GetParam().accept);
    EXPECT_FALSE(consent.CheckIfGDPRAgreedPolicyUpdates());
    EXPECT_EQ(consent.dialog(), nullptr);
    EXPECT_EQ(world.engine().Find("ConsentDialog"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentDialogAnswer, ::testing::Values(AnswerCase{true, 1}, AnswerCase{false, 0}));

}  // namespace

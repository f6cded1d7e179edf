/*
 * Runs the consent window in a simulated engine world and checks how it stores choices, switches
 * tabs, shows its banner and sends requests. A ConsentWorld builds the window and lets it start
 * up; a test then calls the window's methods, advances time so that animations end, and reads back
 * the tabs, the scale and the preferences. The choices live in static functions over the
 * preferences store, so a test may change them without going through the window. Web requests end
 * at a local test server, which records them for inspection.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kit/consent/gdpr.hpp"
#include "kit/consent/gdpr_button.hpp"
#include "kit/services/kit_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "scenes/consent_window.hpp"

using Brindlewerk::GDPR::GDPR;
using Brindlewerk::GDPR::GDPRButton;
using engine::PrefsStore;
using testing_support::KitWorld;

namespace {

// The base class is constructed first, so the engine is ready when the constructor builds the
// window.
struct ConsentWorld : KitWorld {
    ConsentWorld() {
        gdpr = scenes::BuildConsentWindow(world.engine());
        // The advertising identifier is delivered a frame after the window is made, and one test
        // reads it straight after construction, so these frames must run here.
        world.RunFrames(2);
    }
    // Which tabs are shown, in the order Settings, DeleteData, AccessModify, DeleteDataSure.
    std::vector<bool> Tabs() const {
        return {gdpr->SettingsTab->activeSelf(), gdpr->DeleteDataTab->activeSelf(), gdpr->AccessModifyTab->activeSelf(),
                gdpr->DeleteDataSureTab->activeSelf()};
    }
    // The window closes by shrinking, so its scale tells the state: 0 is closed and 1 is fully
    // open. Tests let 0.5 seconds pass after opening or closing before they read it.
    float WindowScale() const { return gdpr->transform().localScale().x; }
    bool BannerShown() const { return gdpr->BannerObject->gameObject()->activeSelf(); }
    // A plain pointer to the built window; this struct does not delete it. The initialiser runs
    // before the constructor body, so it does not undo the assignment there.
    GDPR* gdpr = nullptr;
};

TEST(GDPR, StoredChoicesReadTrueOnlyWhenTheyAreOne) {
    ConsentWorld w;
    EXPECT_TRUE(GDPR::AdsAllowed());
    EXPECT_TRUE(GDPR::AnalyticsAllowed());
    EXPECT_TRUE(GDPR::FirstLaunch());
    // With nothing stored both choices read true, but a stored 2 reads false: the test is for
    // exactly 1, not for any non-zero value. The key must be spelled as the class spells it, or
    // the reads below would still give the default.
    PrefsStore::SetInt("GPDR_AdsAllowed", 2);
    PrefsStore::SetInt("GPDR_AnalyticsAllowed", 0);
    EXPECT_FALSE(GDPR::AdsAllowed());
    EXPECT_FALSE(GDPR::AnalyticsAllowed());
    GDPR::SetAdsAllowed(true);
    EXPECT_EQ(PrefsStore::GetInt("GPDR_AdsAllowed"), 1);
}

TEST(GDPR, TheWindowOpensOnSettingsWithTheStoredChoices) {
    ConsentWorld w;
    EXPECT_EQ(w.WindowScale(), 0) << "closed until opened";
    // Only analytics is turned off, so the two toggles must differ after opening; a toggle wired
    // to the wrong choice would show up.
    GDPR::SetAnalyticsAllowed(false);
    int closed = 0;
    w.gdpr->ShowWindow([&closed] { ++closed; });
    w.Advance(0.5);
    EXPECT_FALSE(GDPR::FirstLaunch());
    EXPECT_FLOAT_EQ(w.WindowScale(), 1);
    EXPECT_TRUE(w.gdpr->AdsToggle->isOn());
    EXPECT_FALSE(w.gdpr->AnalyticsToggle->isOn());
    EXPECT_EQ(w.Tabs(), (std::vector<bool>{true, false, false, false}));

    // Tabs replace one another while the window stays open: after each call exactly one of the
    // four flags is true.
    w.gdpr->ShowDeleteWindow();
    EXPECT_EQ(w.Tabs(), (std::vector<bool>{false, true, false, false}));
    EXPECT_NE(w.gdpr->DeleteResetLink->text().find(KitWorld::kHelpPage), std::string::npos);
    w.gdpr->ShowModifyWindow();
    EXPECT_EQ(w.Tabs(), (std::vector<bool>{false, false, true, false}));
    w.gdpr->BackToSettings();
    EXPECT_EQ(w.Tabs(), (std::vector<bool>{true, false, false, false}));

    w.gdpr->HideWindow();
    w.Advance(0.5);
    EXPECT_EQ(w.WindowScale(), 0);
    // The callback given to ShowWindow has run once, and not on the tab changes in between.
    EXPECT_EQ(closed, 1);
}

TEST(GDPR, EscapeClosesTheWindowAsItsCloseButtonDoes) {
    ConsentWorld w;
    int closed = 0;
    w.gdpr->ShowWindow([&closed] { ++closed; });
    w.Advance(0.5);
    w.world.PressKey(engine::Key::Escape);
    w.Advance(0.5);
    EXPECT_EQ(w.WindowScale(), 0);
    EXPECT_EQ(closed, 1);
    w.world.PressKey(engine::Key::Escape);
    EXPECT_EQ(closed, 1) << "closed, it is off the stack";
}

TEST(GDPR, SaveChoicesStoresClosesOrAsksForConfirmation) {
    // One row holds the stored choices before opening, the toggle positions set by hand, the force
    // argument, and what must be true after saving.
    struct Case {
        const char* name;
        bool storedAds, storedAnalytics;
        bool ads, analytics, force;
        bool expectAds, expectAnalytics;
        bool windowOpen;
        std::vector<bool> tabs;
        bool banner;
    };
    // In the first row both toggles are off without force, so the stored values stay true, the
    // window stays open and the fourth tab asks for confirmation. With force the same toggles are
    // stored as false and the window closes on its first tab. The banner is expected exactly in
    // the rows whose stored choices end up both false, even when the window is still open.
    const Case cases[] = {
        {"both off, not forced", true, true, false, false, false, true, true, true, {false, false, false, true}, false},
        {"both off, not forced, already refused",
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         true,
         {false, false, false, true},
         true},
        {"both off, forced", true, true, false, false, true, false, false, false, {true, false, false, false}, true},
        {"one on", true, true, true, false, false, true, false, false, {true, false, false, false}, false},
    };
    for (const Case& c : cases) {
        ConsentWorld w;
        // The stored choices must be set before the window opens, since opening copies them to the
        // toggles; the toggles are then moved to the positions of the case.
        GDPR::SetAdsAllowed(c.storedAds);
        GDPR::SetAnalyticsAllowed(c.storedAnalytics);
        w.gdpr->ShowWindow([] {});
        w.Advance(0.5);
        w.gdpr->AdsToggle->SetIsOn(c.ads);
        w.gdpr->AnalyticsToggle->SetIsOn(c.analytics);
        w.gdpr->SaveChoices(c.force);
        w.Advance(0.5);
        EXPECT_EQ(GDPR::AdsAllowed(), c.expectAds) << c.name;
        EXPECT_EQ(GDPR::AnalyticsAllowed(), c.expectAnalytics) << c.name;
        // Any scale above 0 counts as open, as this check only separates open from closed.
        EXPECT_EQ(w.WindowScale() > 0, c.windowOpen) << c.name;
        EXPECT_EQ(w.Tabs(), c.tabs) << c.name;
        EXPECT_EQ(w.BannerShown(), c.banner) << c.name;
    }
}

TEST(GDPR, OpeningTheWindowHidesTheBanner) {
    ConsentWorld w;
    GDPR::SetAdsAllowed(false);
    GDPR::SetAnalyticsAllowed(false);
    w.gdpr->ShowBanner();
    EXPECT_TRUE(w.BannerShown());
    w.gdpr->ShowWindow();
    // The first reading is 0.1 seconds before the slide ends and the second 0.1 seconds after it,
    // so the banner must vanish within that narrow span.
    w.Advance(GDPR::kBannerCloseSeconds - 0.1);
    EXPECT_TRUE(w.BannerShown()) << "it slides away first";
    w.Advance(0.2);
    EXPECT_FALSE(w.BannerShown());
}

TEST(GDPR, RequestsReachTheWebApiWithTheirTextUnchanged) {
    ConsentWorld w;
    w.server.Reply("/api/index.php", 200, "ok");
    w.gdpr->ShowWindow([] {});
    w.gdpr->ShowModifyWindow();
    // These texts hold characters with a meaning in query strings or HTML, such as &, =, #, + and
    // %. Sent unencoded, they would split or alter the message.
    w.gdpr->ModifyNameInput->SetText("Ann & Bob = #1");
    w.gdpr->ModifyMessageInput->SetText("a+b=c&d #tag 100% <i>");
    w.gdpr->ModifyIDFAInput->SetText("edited-id");
    w.gdpr->SendModifyRequest();
    w.gdpr->ShowDeleteWindow();
    w.gdpr->DeleteNameInput->SetText("Zoë");
    w.gdpr->DeleteEmailInput->SetText("zoe@example.org");
    w.gdpr->SendDeleteRequest();
    // Settling lets both requests finish; the extra half second is for the window's closing
    // animation, checked at the end.
    w.Settle();
    w.Advance(0.5);

    const auto requests = w.server.RequestsTo("/api/index.php");
    ASSERT_EQ(requests.size(), 2u);
    const std::string idfa = GDPR::IDFA;
    // Both requests are in flight at once, so the server may see them in either order.
    const std::vector<std::string> expected = {
        "Type: <b>Modify Request</b><br><br>Name: Ann & Bob = #1<br>Message: a+b=c&d #tag 100% <i><br>IDFA: edited-id",
        "Type: <b>Delete Request</b><br><br>Name: Zoë<br>Email: zoe@example.org<br>IDFA: " + idfa};
    std::vector<std::string> messages;
    for (const auto& request : requests) {
        const auto& params = request.params;
        // An ampersand that escaped encoding would start a further parameter, so the exact count
        // guards the encoding as well.
        EXPECT_EQ(params.size(), 4u);
        EXPECT_EQ(params.find("space")->second, "gdpr");
        EXPECT_EQ(params.find("action")->second, "email");
        EXPECT_EQ(params.find("game")->second, "Brushwork");
        messages.push_back(params.find("message")->second);
    }
    EXPECT_THAT(messages, ::testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(w.WindowScale(), 0);
}

TEST(GDPR, TheAdvertisingIdentifierArrivesAndFillsTheRequestTabs) {
    ConsentWorld w;
    EXPECT_EQ(GDPR::IDFA.size(), 36u) << "delivered a frame after the window was made";
    w.gdpr->ShowDeleteWindow();
    EXPECT_EQ(w.gdpr->DeleteIDFAInput->text(), GDPR::IDFA);
    w.gdpr->ShowModifyWindow();
    EXPECT_EQ(w.gdpr->ModifyIDFAInput->text(), GDPR::IDFA);
}

TEST(GDPR, OnlyTheFirstWindowAnswersAndTheButtonIsDrawnHidden) {
    ConsentWorld w;
    EXPECT_EQ(GDPR::Instance(), w.gdpr);
    // Building the window a second time returns the existing one.
    EXPECT_EQ(scenes::BuildConsentWindow(w.world.engine()), w.gdpr);
    engine::GameObject* copy = w.world.engine().CreateObject("Copy");
    // A second component does not take over as the instance; after one frame its whole object is
    // gone, not just the component.
    copy->AddComponent<GDPR>();
    w.world.RunFrames(1);
    EXPECT_EQ(GDPR::Instance(), w.gdpr);
    EXPECT_EQ(w.world.engine().Find("Copy"), nullptr);

    ASSERT_TRUE(GDPRButton::Instance());
    EXPECT_FALSE(GDPRButton::Instance()->ButtonObject->activeSelf());
    // The button's object is inactive, yet calling OpenWindow directly still opens the window.
    GDPRButton::Instance()->OpenWindow();
    w.Advance(0.5);
    EXPECT_FLOAT_EQ(w.WindowScale(), 1);
}

TEST(GDPR, TheEuropeanCountryListIsExactAndCaseSensitive) {
    for (const char* code : {"AT", "DE", "FR", "GB", "SE", "SI", "ES", "MT", "CY"}) {
        EXPECT_TRUE(GDPR::IsEuropeanCountry(code)) << code;
    }
    // Near misses: wrong case, countries outside the list, the empty string, and codes one letter
    // too long or short. "GBR" and "G" would pass if codes were matched by prefix.
    for (const char* code : {"gb", "De", "CH", "NO", "HR", "US", "", "GBR", "G"}) {
        EXPECT_FALSE(GDPR::IsEuropeanCountry(code)) << code;
    }
}

}  // namespace

/*
 * Exercises the typed saved variables against the preferences store. Each one reads its key or
 * falls back to a default, keeps changes in memory, and writes to the store on Save. The 64-bit
 * and double values are stored as text, so their exact form is pinned too. The store is shared by
 * the whole process and is closed around each test.
 */
#include "core/saves/variables.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "harness/log_capture.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "harness/temp_dir.hpp"

namespace {

using engine::PrefsStore;
using namespace Kestrix::Saves::Variables;

// Most cases need no file: the store keeps values in memory until Open.
class SavedVariables : public testing::Test {
protected:
    // An earlier test's values could otherwise be found under the same keys, since several tests
    // reuse them.
    void SetUp() override { PrefsStore::Close(); }
    void TearDown() override { PrefsStore::Close(); }
};

TEST_F(SavedVariables, SboolReadsTrueExactlyWhenTheIntIsOne) {
    struct Case {
        // Used for its null test and in the failure message; storedInt is what gets written.
        const char* stored;  // nullptr: key absent
        int storedInt;
        bool defaultValue;
        bool expected;
    };
    // The default counts only while the key is absent: a stored 2 or -1 reads false even with a
    // default of true.
    const Case cases[] = {
        {nullptr, 0, true, true}, {nullptr, 0, false, false}, {"1", 1, false, true},
        {"0", 0, true, false},    {"2", 2, true, false},      {"-1", -1, true, false},
    };
    for (const auto& c : cases) {
        PrefsStore::DeleteAll();
        if (c.stored) PrefsStore::SetInt("GDPRIsChecked", c.storedInt);
        EXPECT_EQ(sbool("GDPRIsChecked", c.defaultValue).Value(), c.expected)
            << "stored " << (c.stored ? c.stored : "nothing") << ", default " << c.defaultValue;
    }
}

TEST_F(SavedVariables, SavedFalseIsReadBackAfterARestart) {
    testing_support::TempDir folder;
    const auto file = folder / "prefs.sqlite";
    PrefsStore::Open(file);
    sbool checked("GDPRIsChecked", true);
    checked.Value(false);
    checked.Save();

    // Opening again makes the values come from the file. The fallbacks 7 and true differ from the
    // saved false, so a lost value would show.
    PrefsStore::Open(file);
    EXPECT_EQ(PrefsStore::GetInt("GDPRIsChecked", 7), 0);
    EXPECT_FALSE(sbool("GDPRIsChecked", true).Value());
}

TEST_F(SavedVariables, SintWritesNothingUntilSaved) {
    sint lastBonus("LastBonusId", -1);
    EXPECT_EQ(lastBonus.Value(), -1);
    EXPECT_EQ(lastBonus.myKey, "LastBonusId");
    EXPECT_EQ(lastBonus.myDefaultValue, -1);
    lastBonus.Value(3);
    EXPECT_FALSE(PrefsStore::HasKey("LastBonusId"));

    lastBonus.Save();
    EXPECT_EQ(PrefsStore::GetInt("LastBonusId"), 3);
    EXPECT_EQ(sint("LastBonusId", -1).Value(), 3);
}

TEST_F(SavedVariables, TwoVariablesOnOneKeyDoNotShareMemoryChanges) {
    sfloat zoom("Cat_zoom", 1.0f);
    sfloat sameZoom("Cat_zoom", 1.0f);
    zoom.Value(2.5f);
    EXPECT_EQ(sameZoom.Value(), 1.0f);
    zoom.Save();
    // An existing variable does not look at the store again; the new one below does read the saved
    // 2.5.
    EXPECT_EQ(sameZoom.Value(), 1.0f);
    EXPECT_EQ(sfloat("Cat_zoom", 1.0f).Value(), 2.5f);
}

TEST_F(SavedVariables, SstringRoundTrips) {
    sstring name("playerName", "guest");
    EXPECT_EQ(name.Value(), "guest");
    name.Value("Ada");
    name.Save();
    EXPECT_EQ(PrefsStore::GetString("playerName"), "Ada");
    EXPECT_EQ(sstring("playerName", "guest").Value(), "Ada");
}

TEST_F(SavedVariables, SlongIsKeptExactlyAsDecimalText) {
    EXPECT_EQ(slong("visits", 0).Value(), 0);
    // 2^53 + 1 is the first whole number a double cannot hold; going through one would give
    // 9007199254740992.
    const std::int64_t aboveDoublePrecision = (std::int64_t{1} << 53) + 1;
    slong visits("visits", 0);
    visits.Value(aboveDoublePrecision);
    visits.Save();
    EXPECT_EQ(PrefsStore::GetString("visits"), "9007199254740993");
    EXPECT_EQ(slong("visits", 0).Value(), aboveDoublePrecision);
}

TEST_F(SavedVariables, SdoubleIsKeptInTheGeneralNumberFormat) {
    sdouble money("bank", 1000);
    EXPECT_EQ(money.myDefaultValue, 1000.0);
    EXPECT_EQ(money.Value(), 1000.0);
    money.Value(1.5e16);
    money.Save();
    EXPECT_EQ(PrefsStore::GetString("bank"), "1.5E+16");
    EXPECT_EQ(sdouble("bank", 0).Value(), 1.5e16);
}

TEST_F(SavedVariables, UnreadableNumberTextGivesTheDefaultAndAWarning) {
    testing_support::LogCapture log;
    PrefsStore::SetString("visits", "many");
    // The comma is not taken as a decimal point, nor is the leading 1 used alone.
    PrefsStore::SetString("bank", "1,5");

    EXPECT_EQ(slong("visits", 12).Value(), 12);
    EXPECT_EQ(sdouble("bank", 40).Value(), 40.0);

    // One warning per unreadable text, in the order of the two reads above.
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"visits\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("\"many\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"bank\""), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[1].find("\"1,5\""), std::string::npos) << warnings[1];
    EXPECT_EQ(PrefsStore::GetString("visits"), "many") << "the stored text is left alone";
}

}  // namespace

/*
 * Exercises PrefsStore through its public calls: typed reads and defaults, what survives a
 * reopening, and how it behaves with no usable file. PrefsStore is one static store shared by the
 * whole process, so the tests close it when they finish, and no values leak into the next. Changes
 * are visible to reads at once but reach the file only through Save, so most tests set, save or
 * not, reopen, and then look at what is left.
 */
#include "platform/prefs/prefs_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "harness/log_capture.hpp"
#include "platform/prefs/raw_database.hpp"
#include "harness/temp_dir.hpp"

namespace {

using engine::PrefsStore;
using testing_support::LogCapture;
using prefs_test::RawDatabase;
using testing_support::TempDir;

// Each test gets a store open on a new file in a folder of its own.
class PrefsStoreTest : public testing::Test {
protected:
    void SetUp() override { PrefsStore::Open(file_); }
    void TearDown() override { PrefsStore::Close(); }

    // Closes without saving, so afterwards only values that had been saved can be read.
    void Reopen() {
        PrefsStore::Close();
        PrefsStore::Open(file_);
    }

    testing_support::TempDir folder_;
    // A folder that does not exist yet: Open creates it.
    std::filesystem::path file_ = folder_ / "data/prefs.sqlite";
};

TEST_F(PrefsStoreTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(PrefsStore::GetInt("absent"), 0);
    EXPECT_EQ(PrefsStore::GetInt("absent", 7), 7);
    EXPECT_EQ(PrefsStore::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PrefsStore::GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(PrefsStore::GetString("absent"), "");
    EXPECT_EQ(PrefsStore::GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(PrefsStore::HasKey("absent"));
    // Nothing was set or saved here, so it is Open that made the folder and the file.
    EXPECT_TRUE(std::filesystem::exists(file_));
}

TEST_F(PrefsStoreTest, AKeyHoldsOneValueOfOneType) {
    PrefsStore::SetInt("curGems", 5);
    EXPECT_TRUE(PrefsStore::HasKey("curGems"));
    EXPECT_EQ(PrefsStore::GetInt("curGems"), 5);
    // Reading with the wrong type gives the caller's default; the 5 is not converted to 5.0 or
    // "5".
    EXPECT_EQ(PrefsStore::GetFloat("curGems", 2.0f), 2.0f);
    EXPECT_EQ(PrefsStore::GetString("curGems", "none"), "none");

    // Setting another type replaces the value, so the integer is gone and does not live on beside
    // the text.
    PrefsStore::SetString("curGems", "five");
    EXPECT_EQ(PrefsStore::GetInt("curGems", 9), 9);
    EXPECT_EQ(PrefsStore::GetString("curGems"), "five");

    // Keys are told apart by case.
    EXPECT_FALSE(PrefsStore::HasKey("curgems"));
    EXPECT_EQ(PrefsStore::GetInt("CurGems", -1), -1);
}

TEST_F(PrefsStoreTest, SavedValuesSurviveReopeningWithTheirTypes) {
    // The float right after 0.1f, about 0.10000001. It comes back equal only if no digit is lost
    // on the way to the file and back.
    const float awkwardFloat = std::nextafter(0.1f, 1.0f);
    const std::string text = "Zoë's \"gallery\" 画廊\n";
    PrefsStore::SetInt("lowest", std::numeric_limits<std::int32_t>::min());
    PrefsStore::SetFloat("ratio", awkwardFloat);
    PrefsStore::SetFloat("negativeZero", -0.0f);
    PrefsStore::SetString("text", text);
    PrefsStore::SetString("empty", "");
    ASSERT_TRUE(PrefsStore::Save());

    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PrefsStore::GetFloat("ratio"), awkwardFloat);
    // -0 equals 0 in a comparison, so the sign bit is checked instead. The default of 1 has none,
    // so a missing key fails too.
    EXPECT_TRUE(std::signbit(PrefsStore::GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(PrefsStore::GetString("text"), text);
    // GetString would give "" for a missing key as well; only HasKey shows that the empty text was
    // stored.
    EXPECT_TRUE(PrefsStore::HasKey("empty"));

    // Looks at the column types in the file itself, which the typed getters would not reveal.
    RawDatabase raw(file_);
    EXPECT_EQ(raw.QueryText("SELECT typeof(value) FROM prefs WHERE key = 'lowest'"), "integer");
    EXPECT_EQ(raw.QueryText("SELECT typeof(value) FROM prefs WHERE key = 'ratio'"), "real");
    EXPECT_EQ(raw.QueryText("SELECT typeof(value) FROM prefs WHERE key = 'text'"), "text");
}

TEST_F(PrefsStoreTest, SetIsSeenAtOnceButCloseWithoutSaveLosesIt) {
    PrefsStore::SetInt("curGear", 10);
    ASSERT_TRUE(PrefsStore::Save());

    // One change to a saved key and one new key, both left unsaved: the first must fall back to
    // 10, the second must vanish.
    PrefsStore::SetInt("curGear", 11);
    PrefsStore::SetString("pending", "yes");
    EXPECT_EQ(PrefsStore::GetInt("curGear"), 11);
    EXPECT_EQ(PrefsStore::GetString("pending"), "yes");

    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("curGear"), 10);
    EXPECT_FALSE(PrefsStore::HasKey("pending"));
}

TEST_F(PrefsStoreTest, DeleteAllIsDurableOnlyOnceSaved) {
    PrefsStore::SetInt("a", 1);
    PrefsStore::SetString("b", "two");
    ASSERT_TRUE(PrefsStore::Save());

    PrefsStore::DeleteAll();
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    // The deletion was never saved, so the old values return from the file.
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("a"), 1);

    PrefsStore::DeleteAll();
    // Set after DeleteAll and written by the same Save, which must drop the old rows and still
    // keep this one.
    PrefsStore::SetInt("c", 3);
    ASSERT_TRUE(PrefsStore::Save());
    Reopen();
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_FALSE(PrefsStore::HasKey("b"));
    EXPECT_EQ(PrefsStore::GetInt("c"), 3);
}

TEST_F(PrefsStoreTest, OpeningAnotherFileClosesTheFirstAndDropsItsPendingChanges) {
    PrefsStore::SetInt("saved", 1);
    ASSERT_TRUE(PrefsStore::Save());
    PrefsStore::SetInt("unsaved", 2);

    // No Close comes first: Open itself has to leave the old file, and must not carry values over
    // into the new one.
    PrefsStore::Open(folder_ / "other.sqlite");
    EXPECT_FALSE(PrefsStore::HasKey("saved"));

    PrefsStore::Open(file_);
    EXPECT_EQ(PrefsStore::GetInt("saved"), 1);
    EXPECT_FALSE(PrefsStore::HasKey("unsaved"));
}

TEST(PrefsStoreInMemory, WorksBeforeOpenAndWritesNothing) {
    testing_support::TempDir folder;
    // Puts the store in its state without a file, whatever ran before this test.
    PrefsStore::Close();
    PrefsStore::SetInt("lives", 3);
    EXPECT_EQ(PrefsStore::GetInt("lives"), 3);
    // Without a file there is nothing to write, and that counts as success. A file that was asked
    // for but could not be opened is different: there, Save fails.
    EXPECT_TRUE(PrefsStore::Save());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // With no file behind them, the values end with Close.
    PrefsStore::Close();
    EXPECT_FALSE(PrefsStore::HasKey("lives"));
}

TEST(PrefsStoreUnavailable, AFileThatCannotBeOpenedKeepsValuesInMemoryAndSaveFails) {
    testing_support::TempDir folder;
    // A plain file where the store's folder should be: no one, root included, can create the folder.
    std::ofstream(folder / "blocker") << "not a folder";
    LogCapture log;

    PrefsStore::Open(folder / "blocker/prefs.sqlite");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("blocker"), std::string::npos);

    PrefsStore::SetInt("kept", 4);
    EXPECT_EQ(PrefsStore::GetInt("kept"), 4);
    EXPECT_FALSE(PrefsStore::Save());
    EXPECT_FALSE(PrefsStore::Save());
    // One error from Open and one from the first Save; the second Save fails for the same reason
    // and logs nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    PrefsStore::Close();
}

}  // namespace

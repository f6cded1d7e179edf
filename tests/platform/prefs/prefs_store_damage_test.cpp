/*
 * Damages a store file, or locks it, and checks what PrefsStore makes of it. A file that is
 * unreadable as a whole is moved aside with its log and replaced by a fresh store, while single
 * bad rows are skipped and stay where they are. RawDatabase plants the bad data or holds the lock
 * over a second connection, and LogCapture counts the messages, so that each fault is reported
 * neither silently nor twice. Raw connections that only prepare or inspect a file are closed
 * before the store opens it or after it has closed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "harness/log_capture.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/raw_database.hpp"
#include "harness/temp_dir.hpp"

namespace {

using engine::LogLevel;
using engine::PrefsStore;
using testing_support::LogCapture;
using prefs_test::RawDatabase;
using testing_support::TempDir;
namespace fs = std::filesystem;

// A file that does not exist reads as an empty string, so the -wal file can be read without asking
// first whether it is there.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// this returns.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The same seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(generator));
    return bytes;
}

// The log moved along with a damaged file carries the backup's name plus "-wal". It is left out
// here, so a store and its log count as one backup.
std::vector<fs::path> Backups(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    return found;
}

// One way to spoil the file. The name becomes part of the test's name, where gtest takes only
// letters, digits and underscores.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class PrefsStoreDamage : public testing::TestWithParam<DamageCase> {
protected:
    // Runs before the members are destroyed, so the store lets go of the file while its folder
    // still exists.
    void TearDown() override { PrefsStore::Close(); }
    testing_support::TempDir folder_;
    // Must stay below folder_, because members are initialised in the order they are declared.
    fs::path file_ = folder_ / "prefs.sqlite";
};

TEST_P(PrefsStoreDamage, TheFileIsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(file_);
    // The old contents have to be read before Open, which moves them away.
    const std::string oldBytes = ReadBytes(file_);
    const fs::path oldWalFile = file_.string() + "-wal";
    const bool hadWal = fs::exists(oldWalFile);
    const std::string oldWal = ReadBytes(oldWalFile);
    LogCapture log;

    PrefsStore::Open(file_);

    const auto backups = Backups(folder_.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadBytes(backups[0]), oldBytes);
    if (hadWal) {
        EXPECT_EQ(ReadBytes(backups[0].string() + "-wal"), oldWal);
    }
    // A -wal file may well exist here, since the fresh store can start its own. Only one with the
    // old bytes is wrong: it belongs to the file that was moved aside.
    EXPECT_FALSE(fs::exists(oldWalFile) && ReadBytes(oldWalFile) == oldWal) << "the old log stayed by the fresh store";
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The space after the path matters: the backup's path begins with the same text, but goes on
    // with ".corrupt-". Without the space, a message naming only the backup would pass.
    EXPECT_NE(errors[0].find(file_.string() + " "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(backups[0].string()), std::string::npos) << errors[0];

    EXPECT_FALSE(PrefsStore::HasKey("name"));
    PrefsStore::SetInt("fresh", 1);
    ASSERT_TRUE(PrefsStore::Save());
    // The second Open finds a healthy file, so it must add neither a backup nor an error to the
    // one of each counted above.
    PrefsStore::Open(file_);
    EXPECT_EQ(PrefsStore::GetInt("fresh"), 1);
    EXPECT_EQ(Backups(folder_.path()).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreDamage,
    testing::Values(
        DamageCase{"RandomBytesWithTheirLog",
                   [](const fs::path& file) {
                       WriteBytes(file, RandomBytes(8192, 42));
                       WriteBytes(file.string() + "-wal", RandomBytes(512, 7));
                   }},
        DamageCase{"ForeignTableLayout",
                   [](const fs::path& file) {
                       // A valid SQLite database whose prefs table has other columns than the
                       // store's, so the damage shows in the layout and not in the bytes. The
                       // connection closes at the end of the lambda, before the store opens the
                       // file.
                       RawDatabase raw(file);
                       raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('name', x'00')");
                   }}),
    [](const testing::TestParamInfo<DamageCase>& test) { return std::string(test.param.name); });

TEST(PrefsStoreRows, UnreadableRowsAreSkippedWithAWarningAndKeptInTheFile) {
    testing_support::TempDir folder;
    const auto file = folder / "prefs.sqlite";
    PrefsStore::Open(file);
    PrefsStore::SetInt("good", 1);
    ASSERT_TRUE(PrefsStore::Save());
    PrefsStore::Close();
    {
        // The block ends the raw connection before the store is opened again. Of the planted rows
        // one has a type the store does not know, one holds text where a number belongs, and one
        // holds 4294967296, which is 2^32 and too large for 32 bits.
        RawDatabase raw(file);
        ASSERT_EQ(raw.Exec("INSERT INTO prefs VALUES ('unknownType', 9, 1), ('textAsInt', 0, 'abc'),"
                           " ('hugeInt', 0, 4294967296)"),
                  SQLITE_OK);
    }
    LogCapture log;

    PrefsStore::Open(file);
    EXPECT_EQ(PrefsStore::GetInt("good"), 1);
    EXPECT_FALSE(PrefsStore::HasKey("unknownType"));
    EXPECT_FALSE(PrefsStore::HasKey("textAsInt"));
    EXPECT_FALSE(PrefsStore::HasKey("hugeInt"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(Backups(folder.path()).empty());
    PrefsStore::Close();
    // The good row plus the three skipped ones: loading must not delete what it cannot read.
    EXPECT_EQ(RawDatabase(file).QueryText("SELECT count(*) FROM prefs"), "4");
}

// Root ignores file permissions, so a read-only folder cannot make Save fail in CI.
// A second connection holding the write lock fails it for everyone: Save meets
// "database is locked" until that connection lets go.
TEST(PrefsStoreSaveFailure, ALockedFileKeepsTheChangesForTheNextSave) {
    testing_support::TempDir folder;
    const auto file = folder / "prefs.sqlite";
    PrefsStore::Open(file);
    PrefsStore::SetInt("curGems", 20);
    ASSERT_TRUE(PrefsStore::Save());
    LogCapture log;

    // Held by pointer so that the lock can be released in the middle of the test.
    auto locker = std::make_unique<RawDatabase>(file);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // lock nothing yet.
    ASSERT_EQ(locker->Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    PrefsStore::SetInt("curGems", 25);
    PrefsStore::SetString("curMoney", "1500");
    // DeleteAll sits between the changes to test their order. It must remove the saved 20 and the
    // pending 25 and "1500", but not the "1200" set after it.
    PrefsStore::DeleteAll();
    PrefsStore::SetString("curMoney", "1200");

    EXPECT_FALSE(PrefsStore::Save());
    EXPECT_FALSE(PrefsStore::Save());
    const auto errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << "a lasting fault is logged once";
    EXPECT_NE(errors[0].find("locked"), std::string::npos) << errors[0];
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "1200");

    // Closing the connection rolls back its open transaction and so frees the write lock.
    locker.reset();
    // Nothing was set since the failed saves, so this one can only write what they left pending,
    // the deletion included.
    EXPECT_TRUE(PrefsStore::Save());
    PrefsStore::Open(file);
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "1200");
    EXPECT_FALSE(PrefsStore::HasKey("curGems"));
    PrefsStore::Close();
}

}  // namespace

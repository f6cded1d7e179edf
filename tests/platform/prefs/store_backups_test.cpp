// The store's backups: taken at start and after each day of play and rotated
// over a week; a damaged store coming back from its newest intact backup; a
// chosen restore that keeps the store it replaces; and the lock that tells a
// restore the game is running.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/daily_backup.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/sqlite_copy.hpp"
#include "platform/prefs/store_backups.hpp"
#include "platform/prefs/store_lock.hpp"

namespace {

using engine::DateTime;
using engine::PrefsStore;
using engine::StoreBackups;
using engine::StoreLock;
namespace fs = std::filesystem;

std::vector<std::string> Names(const StoreBackups& backups) {
    std::vector<std::string> names;
    for (const auto& entry : backups.List()) names.push_back(entry.name);
    return names;
}

// Fills the file with one repeated byte, so it lacks the header SQLite expects. The temporary
// stream closes at the end of its statement. The -wal and -shm files have to go too: SQLite could
// otherwise read good pages from a leftover write-ahead log.
void WriteGarbage(const fs::path& file) {
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(file.string() + suffix);
}

// A store file holding exactly these values (all three types), closed again.
void WriteStore(const fs::path& file, int money, float speed, const std::string& name) {
    // PrefsStore is one store for the whole process, and the file may already hold an earlier
    // generation, hence DeleteAll. The money argument lands in curGems and name in curMoney. A
    // failed ASSERT leaves just this helper, not the calling test.
    PrefsStore::Open(file);
    PrefsStore::DeleteAll();
    PrefsStore::SetInt("curGems", money);
    PrefsStore::SetFloat("x2_speed", speed);
    PrefsStore::SetString("curMoney", name);
    ASSERT_TRUE(PrefsStore::Save());
    PrefsStore::Close();
}

// Floats are compared exactly. That works because the tests use values such as 1.5 and 4.5, which
// binary floats hold without rounding.
struct Values {
    int gems;
    float speed;
    std::string money;
    friend bool operator==(const Values&, const Values&) = default;
};

// The fallbacks -1 and "missing" are never stored by these tests, so a lost key shows up as a
// mismatch. The global store ends up closed; a test that still needs its own store must open it
// again.
Values ReadStore(const fs::path& file) {
    PrefsStore::Open(file);
    Values values{PrefsStore::GetInt("curGems", -1), PrefsStore::GetFloat("x2_speed", -1),
                  PrefsStore::GetString("curMoney", "missing")};
    PrefsStore::Close();
    return values;
}

TEST(StoreBackups, AWeekOfPlayWithTwoRestartsADayRotatesAsPromised) {
    testing_support::TestWorld world;  // starts 2026-01-01 12:00
    world.frameTime = 60;
    PrefsStore::SetInt("curGems", 1);
    ASSERT_TRUE(PrefsStore::Save());
    StoreBackups backups(world.storePath());
    std::string error;
    ASSERT_TRUE(backups.Make(world.engine().Now(), error)) << error;
    world.engine().CreatePersistentObject("DailyBackup")->AddComponent<engine::DailyBackup>()->storeFile =
        world.storePath();
    // Each pass covers 24 hours: backups at 18:00 and 21:00, then on to noon, when the component
    // makes its own. With the one at the start that is 22 backups, of which nine remain.
    for (int day = 0; day < 7; ++day) {
        // The long session goes on; two more starts in the evening take their own backups.
        world.Advance(6 * 3600);
        ASSERT_TRUE(backups.Make(world.engine().Now(), error)) << error;
        world.Advance(3 * 3600);
        ASSERT_TRUE(backups.Make(world.engine().Now(), error)) << error;
        // Left unsaved for the check at the end; the last pass has day = 6 and so sets 8.
        PrefsStore::SetInt("curGems", day + 2);
        world.Advance(15 * 3600);
    }
    EXPECT_EQ(world.engine().Now(), (DateTime{2026, 1, 8, 12, 0, 0}));
    // The newest five reach back to the evening of 6 January. The seven days run from the 2nd to
    // the 8th, so the 2nd to the 5th keep their 21:00 backups and the 1st drops out entirely.
    const std::vector<std::string> expected = {
        "prefs-20260108-120000.sqlite",  // the newest five
        "prefs-20260107-210000.sqlite", "prefs-20260107-180000.sqlite", "prefs-20260107-120000.sqlite",
        "prefs-20260106-210000.sqlite",
        "prefs-20260105-210000.sqlite",  // and the newest of each earlier day of the seven
        "prefs-20260104-210000.sqlite", "prefs-20260103-210000.sqlite", "prefs-20260102-210000.sqlite",
    };
    EXPECT_EQ(Names(backups), expected);
    for (const auto& entry : backups.List()) EXPECT_FALSE(engine::StoreDamage(entry.file)) << entry.name;
    // The daily one saved the pending change before copying.
    EXPECT_EQ(ReadStore(backups.folder() / expected[0]).gems, 8);
    world.ReopenStore();
}

// TearDown runs before the members are destroyed, so the store is closed by the time dir_ goes
// away. dir_ has to stay the first member, because store_ and backups_ are initialised from it in
// turn.
class StoreRestore : public ::testing::Test {
protected:
    void TearDown() override { PrefsStore::Close(); }

    // Backups of three generations: 1 (oldest), 2, and a newest one that is damaged.
    void MakeGenerations() {
        std::string error;
        // The same file is rewritten for each generation, and Make copies what it holds at that
        // moment.
        WriteStore(store_, 1, 1.5f, "100");
        ASSERT_TRUE(backups_.Make({2026, 5, 1, 9, 0, 0}, error)) << error;
        WriteStore(store_, 2, 2.5f, "2000.5");
        ASSERT_TRUE(backups_.Make({2026, 5, 2, 9, 0, 0}, error)) << error;
        WriteStore(store_, 3, 3.5f, "30000");
        ASSERT_TRUE(backups_.Make({2026, 5, 3, 9, 0, 0}, error)) << error;
        // Damaged only after it was made, since Make refuses a damaged store. The values written
        // next exist in the live store alone, so a test can see whether it was replaced.
        WriteGarbage(backups_.folder() / "prefs-20260503-090000.sqlite");
        WriteStore(store_, 4, 4.5f, "now");
    }

    testing_support::TempDir dir_;
    fs::path store_ = dir_ / "prefs.sqlite";
    StoreBackups backups_{store_};
};

TEST_F(StoreRestore, ADamagedStoreAtStartComesBackFromTheNewestIntactBackup) {
    MakeGenerations();
    WriteGarbage(store_);
    // Capture starts after the setup, so the exact count of two warnings covers this Open alone.
    testing_support::LogCapture logs;
    PrefsStore::Open(store_);
    ASSERT_EQ(PrefsStore::TakeRestoredBackup(), "prefs-20260502-090000.sqlite");
    EXPECT_FALSE(PrefsStore::TakeRestoredBackup()) << "told once";
    EXPECT_EQ(PrefsStore::GetInt("curGems"), 2);
    EXPECT_EQ(PrefsStore::GetFloat("x2_speed"), 2.5f);
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "2000.5");
    ASSERT_EQ(logs.warnings.size(), 2u);
    EXPECT_NE(logs.warnings[0].find("skipped the damaged backup prefs-20260503-090000.sqlite"), std::string::npos);
    EXPECT_NE(logs.warnings[1].find("restored the backup prefs-20260502-090000.sqlite"), std::string::npos);
    // The restored store is a working one: changes are saved and survive a restart.
    PrefsStore::SetInt("curGems", 9);
    ASSERT_TRUE(PrefsStore::Save());
    PrefsStore::Open(store_);
    EXPECT_FALSE(PrefsStore::TakeRestoredBackup()) << "an intact store restores nothing";
    EXPECT_EQ(PrefsStore::GetInt("curGems"), 9);
    bool movedAside = false;
    for (const auto& item : fs::directory_iterator(dir_.path())) {
        movedAside |= item.path().filename().string().starts_with("prefs.sqlite.corrupt-");
    }
    EXPECT_TRUE(movedAside) << "the damaged file is kept";
}

TEST_F(StoreRestore, WithNoIntactBackupADamagedStoreStartsFresh) {
    WriteGarbage(store_);
    PrefsStore::Open(store_);
    EXPECT_FALSE(PrefsStore::TakeRestoredBackup());
    EXPECT_FALSE(PrefsStore::HasKey("curGems"));
}

TEST_F(StoreRestore, ARestoreKeepsTheReplacedStoreAsABackup) {
    MakeGenerations();
    std::string message;
    ASSERT_TRUE(backups_.Restore("prefs-20260501-090000.sqlite", {2026, 5, 4, 9, 0, 0}, message)) << message;
    EXPECT_NE(message.find("prefs-20260504-090000.sqlite"), std::string::npos) << message;
    EXPECT_EQ(ReadStore(store_), (Values{1, 1.5f, "100"}));
    EXPECT_EQ(ReadStore(backups_.folder() / "prefs-20260504-090000.sqlite"), (Values{4, 4.5f, "now"}));
    // And that one restores back.
    ASSERT_TRUE(backups_.Restore("prefs-20260504-090000.sqlite", {2026, 5, 4, 9, 0, 0}, message)) << message;
    // The second restore uses the same time as the backup it restores, so the store being replaced
    // would be saved under that very name. The contents asked for must win even then.
    EXPECT_EQ(ReadStore(store_), (Values{4, 4.5f, "now"}));
}

TEST_F(StoreRestore, RefusedRestoresChangeNothing) {
    MakeGenerations();
    fs::create_directories(dir_ / "elsewhere");
    // An intact store with a well-formed backup name, planted elsewhere. If a path got through,
    // the live store would read 7 instead of 4.
    WriteStore(dir_ / "elsewhere" / "prefs-20260501-090000.sqlite", 7, 7, "7");
    const auto before = Names(backups_);
    struct Case {
        std::string name;
        const char* message;
    };
    // The first three fail on the form of the name, one of them for nothing but a trailing slash.
    // The other two are well formed, but one is absent and the other is the damaged generation 3.
    const Case cases[] = {
        {"../elsewhere/prefs-20260501-090000.sqlite", "is not a backup name"},
        {(dir_ / "elsewhere" / "prefs-20260501-090000.sqlite").string(), "is not a backup name"},
        {"prefs-20260501-090000.sqlite/", "is not a backup name"},
        {"prefs-20991231-235959.sqlite", "There is no backup"},
        {"prefs-20260503-090000.sqlite", "is damaged"},
    };
    // The unchanged name list also shows that a refusal comes before the current store is backed
    // up.
    for (const auto& c : cases) {
        std::string message;
        EXPECT_FALSE(backups_.Restore(c.name, {2026, 5, 4, 9, 0, 0}, message)) << c.name;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(ReadStore(store_), (Values{4, 4.5f, "now"})) << c.name;
        EXPECT_EQ(Names(backups_), before) << c.name;
    }
}

TEST_F(StoreRestore, ABackupOfADamagedStoreIsNotKept) {
    MakeGenerations();
    const auto before = Names(backups_);
    WriteGarbage(store_);
    std::string error;
    EXPECT_FALSE(backups_.Make({2026, 5, 4, 9, 0, 0}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Names(backups_), before);
}

TEST(StoreLock, GamesShareTheFolderAndARestoreNeedsItAlone) {
    testing_support::TempDir dir;
    std::string error;
    bool held = false;
    auto game = StoreLock::TryTake(dir.path(), StoreLock::Mode::Shared, error);
    ASSERT_TRUE(game) << error;
    // This handle is a temporary and is released at the end of the statement, so from here on game
    // alone stands in the way of an exclusive lock.
    EXPECT_TRUE(StoreLock::TryTake(dir.path(), StoreLock::Mode::Shared, error)) << "a second game may run";
    // held separates the reasons for a failed take: true when another holder is in the way, false
    // when the lock could not be made at all.
    EXPECT_FALSE(StoreLock::TryTake(dir.path(), StoreLock::Mode::Exclusive, error, &held));
    EXPECT_TRUE(held);
    game.reset();
    EXPECT_TRUE(StoreLock::TryTake(dir.path(), StoreLock::Mode::Exclusive, error, &held)) << error;
    EXPECT_FALSE(StoreLock::TryTake(dir / "missing", StoreLock::Mode::Exclusive, error, &held));
    EXPECT_FALSE(held) << "a folder that cannot hold the lock is not a running game: " << error;
}

}  // namespace

// Backup names: the one spelling of a stamp, and which backups the rotation keeps.

#include <gtest/gtest.h>

#include "platform/prefs/backup_names.hpp"

namespace {

using engine::BackupName;
using engine::BackupsToDelete;
using engine::DateTime;
using engine::ParseBackupName;

TEST(BackupNames, OnlyExactBackupNamesAreRead) {
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"prefs-20261224-093005.sqlite", true},
        {"prefs-20261224-093005-2.sqlite", true},
        {"prefs-20261224-093005-1.sqlite", false},   // the first of a second has no number
        {"prefs-20261224-093005-02.sqlite", false},  // a second spelling of -2
        {"prefs-20261324-093005.sqlite", false},     // month 13
        {"prefs-20260230-093005.sqlite", false},     // 30 February
        {"prefs-20261224-246005.sqlite", false},
        {"prefs-2026122-4093005.sqlite", false},
        {"prefs-20261224-093005.sqlite-wal", false},
        {"../prefs-20261224-093005.sqlite", false},
        {"backups/prefs-20261224-093005.sqlite", false},
        {"prefs-20261224-093005.sqlite/..", false},
        {"prefs.sqlite", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto stamp = ParseBackupName(c.name);
        EXPECT_EQ(stamp.has_value(), c.valid) << c.name;
        if (stamp) {
            EXPECT_EQ(BackupName(*stamp), c.name);
        }
    }
    const auto stamp = ParseBackupName("prefs-20261224-093005-3.sqlite");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->taken, (DateTime{2026, 12, 24, 9, 30, 5}));
    EXPECT_EQ(stamp->sequence, 3);
}

TEST(BackupRotation, KeepsTheNewestFiveAndTheNewestOfEachOfSevenDays) {
    const DateTime now{2026, 3, 10, 20, 0, 0};
    const std::vector<std::string> names = {
        "prefs-20260301-100000.sqlite",  // nine days back: gone
        "prefs-20260304-080000.sqlite",  // six days back, but not the newest of its day
        "prefs-20260304-090000.sqlite",  // six days back, newest of its day: kept
        "prefs-20260308-120000.sqlite",  // kept as the newest of its day
        "prefs-20260310-080000.sqlite",   "prefs-20260310-090000.sqlite",   "prefs-20260310-100000.sqlite",
        "prefs-20260310-110000.sqlite",   "prefs-20260310-110000-2.sqlite",  // the newest five
        "notes.txt",                      // not a backup: never touched
    };
    const std::vector<std::string> expected = {"prefs-20260301-100000.sqlite", "prefs-20260304-080000.sqlite"};
    EXPECT_EQ(BackupsToDelete(names, now), expected);
    EXPECT_TRUE(BackupsToDelete({names.begin() + 4, names.end()}, now).empty()) << "five or fewer are all kept";
}

}  // namespace

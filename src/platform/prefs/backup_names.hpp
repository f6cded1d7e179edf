#pragma once
// The names of the store's backups and which of them to keep. A backup is
// named after the local time it was taken, "prefs-YYYYMMDD-HHMMSS.sqlite"
// (a second one within the same second gets "-2", "-3" … before ".sqlite"),
// so the names sort by age.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"

namespace engine {

struct BackupStamp {
    DateTime taken;
    int sequence = 1;  // 1 for the first backup of that second
};

std::string BackupName(const BackupStamp& stamp);
bool IsOlder(const BackupStamp& a, const BackupStamp& b);
// Nothing for a name that is not exactly a backup name (paths, other files).
std::optional<BackupStamp> ParseBackupName(std::string_view name);

// Kept: the newest kKeptNewest backups, and the newest of each of the
// kKeptDays calendar days up to `now`. Gives the other names, oldest first.
// Names that are not backup names are neither kept nor given.
inline constexpr int kKeptNewest = 5;
inline constexpr int kKeptDays = 7;
std::vector<std::string> BackupsToDelete(std::vector<std::string> names, const DateTime& now);

}  // namespace engine

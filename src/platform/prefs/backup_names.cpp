/*
 * Turns backup stamps into file names and back, and picks which backups to delete. ParseBackupName
 * accepts just the spelling BackupName would write, so a stamp and its name match one to one.
 * BackupsToDelete parses the names, sorts them by stamp and returns what neither the count rule
 * nor the day rule keeps; it works on names alone and leaves the deleting to its caller.
 */
#include "platform/prefs/backup_names.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <set>
#include <tuple>

namespace engine {
namespace {

constexpr std::string_view kPrefix = "prefs-";
constexpr std::string_view kSuffix = ".sqlite";

// Signs and spaces give nothing. A number too large for int leaves the value at 0, which the
// sequence check in ParseBackupName rejects.
std::optional<int> Digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Year, month and day as one number, to group backups by calendar day.
int DayNumber(const DateTime& time) { return time.year * 10000 + time.month * 100 + time.day; }

}  // namespace

// Sequences compare as numbers, so -10 is newer than -9, although as text it sorts before it.
bool IsOlder(const BackupStamp& a, const BackupStamp& b) {
    return std::tuple(a.taken.TotalSeconds(), a.sequence) < std::tuple(b.taken.TotalSeconds(), b.sequence);
}

std::string BackupName(const BackupStamp& stamp) {
    std::array<char, 64> text{};
    const DateTime& t = stamp.taken;
    std::snprintf(text.data(), text.size(), "prefs-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string name = text.data();
    if (stamp.sequence > 1) name += "-" + std::to_string(stamp.sequence);
    return name + std::string(kSuffix);
}

std::optional<BackupStamp> ParseBackupName(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    std::string_view middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // YYYYMMDD-HHMMSS, then an optional -N.
    if (middle.size() < 15 || middle[8] != '-') return std::nullopt;
    BackupStamp stamp;
    const auto date = Digits(middle.substr(0, 8));
    const auto time = Digits(middle.substr(9, 6));
    if (!date || !time) return std::nullopt;
    // 20240305 splits into 2024, 202403 % 100 = 3 and 5; 140709 splits into 14, 7 and 9.
    stamp.taken = {*date / 10000, *date / 100 % 100, *date % 100, *time / 10000, *time / 100 % 100, *time % 100};
    if (!stamp.taken.IsValid()) return std::nullopt;
    if (middle.size() > 15) {
        const auto sequence = middle[15] == '-' ? Digits(middle.substr(16)) : std::nullopt;
        // At most four digits, so 9999 is the highest sequence read back.
        if (!sequence || *sequence < 2 || middle.size() > 16 + 4) return std::nullopt;
        stamp.sequence = *sequence;
    }
    // One spelling per backup: "-02" or "-1" would name a second file for the same stamp.
    if (BackupName(stamp) != name) return std::nullopt;
    return stamp;
}

std::vector<std::string> BackupsToDelete(std::vector<std::string> names, const DateTime& now) {
    std::vector<std::pair<BackupStamp, std::string>> backups;
    for (auto& name : names) {
        if (auto stamp = ParseBackupName(name)) backups.emplace_back(*stamp, std::move(name));
    }
    std::sort(backups.begin(), backups.end(), [](const auto& a, const auto& b) { return IsOlder(b.first, a.first); });

    std::set<int> keptDays;
    for (int back = 0; back < kKeptDays; ++back) keptDays.insert(DayNumber(now.AddSeconds(-86400LL * back)));
    std::set<int> daysSeen;
    std::vector<std::string> doomed;
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const int day = DayNumber(backups[i].first.taken);
        // The list runs newest first, so the first backup seen of a day is its newest. The day is
        // recorded even when the count rule keeps the backup: with six backups all from today,
        // five stay by count and the sixth goes, its day being taken.
        const bool newestOfItsDay = daysSeen.insert(day).second;
        const bool kept = i < kKeptNewest || (newestOfItsDay && keptDays.contains(day));
        if (!kept) doomed.push_back(backups[i].second);
    }
    std::reverse(doomed.begin(), doomed.end());
    return doomed;
}

}  // namespace engine

/*
 * Carries out the two backup commands on a data folder and turns each outcome into an exit code.
 * Listing takes no lock, while restoring holds the exclusive store lock from before the swap until
 * its message is printed.
 */
#include "backup_commands.hpp"

#include <cstdio>
#include <iostream>

#include "data_folder_access.hpp"
#include "platform/clock.hpp"
#include "platform/prefs/sqlite_copy.hpp"
#include "platform/prefs/store_backups.hpp"

namespace app {
namespace {

// Fields are padded with zeros, so the fifth of March 2024 at 7:08:09 shows as 2024-03-05
// 07:08:09.
std::string ShownDate(const engine::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

}  // namespace

int ListBackups(const std::filesystem::path& folder) {
    const engine::StoreBackups backups(folder / kStoreFileName);
    const auto entries = backups.List();
    // Having no backups is an ordinary answer, so the exit code is 0.
    if (entries.empty()) {
        std::cout << "No backups in " << backups.folder().string() << "\n";
        return 0;
    }
    std::cout << "Backups in " << backups.folder().string() << ", newest first:\n";
    for (const auto& entry : entries) {
        std::cout << "  " << entry.name << "  " << ShownDate(entry.stamp.taken);
        // Values are counted only when no damage was found. If the count fails too, the line keeps
        // just the name and date.
        if (auto damage = engine::StoreDamage(entry.file)) {
            std::cout << "  damaged: " << *damage;
        } else if (auto count = engine::CountEntries(entry.file)) {
            std::cout << "  " << *count << " values";
        }
        std::cout << "\n";
    }
    return 0;
}

int RestoreBackup(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cerr << "brushwork: there is no data folder " << folder.string() << "\n";
        return 1;
    }
    // Lives until the function returns, so the whole restore runs under it. LockForChange has
    // already printed the reason when it is null.
    const auto lock = LockForChange(folder, "restore");
    if (!lock) return 1;
    std::string message;
    const bool restored =
        engine::StoreBackups(folder / kStoreFileName).Restore(name, engine::SystemClock().Now(), message);
    (restored ? std::cout : std::cerr) << (restored ? "" : "brushwork: ") << message << "\n";
    return restored ? 0 : 1;
}

}  // namespace app

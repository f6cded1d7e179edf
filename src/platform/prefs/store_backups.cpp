/*
 * Keeps dated copies of the store in a folder beside it, and brings one back on request or after
 * damage. List reads the folder afresh each time, newest first, and the other operations build on
 * that order or on its names. A new copy is checked before it counts, and old ones are rotated out
 * only after a copy or restore has succeeded. A restore by name first secures the current store,
 * then overwrites it.
 */
#include "platform/prefs/store_backups.hpp"

#include <algorithm>
#include <system_error>

#include "platform/log.hpp"
#include "platform/prefs/damaged_file.hpp"
#include "platform/prefs/sqlite_copy.hpp"

namespace engine {

// folder_ is built from storeFile_, because the parameter has been moved from by then; storeFile_
// must therefore be declared first in the class.
StoreBackups::StoreBackups(std::filesystem::path storeFile)
    : storeFile_(std::move(storeFile)), folder_(storeFile_.parent_path() / kFolderName) {}

std::vector<BackupEntry> StoreBackups::List() const {
    std::vector<BackupEntry> entries;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(folder_, ec)) {
        std::string name = item.path().filename().string();
        auto stamp = ParseBackupName(name);
        std::error_code typeError;
        // Files whose names do not parse are left out, so Rotate never offers them for deletion.
        if (stamp && item.is_regular_file(typeError)) entries.push_back({std::move(name), *stamp, item.path()});
    }
    // The swapped arguments put the newest first, which RestoreNewestIntact relies on.
    std::sort(entries.begin(), entries.end(),
              [](const BackupEntry& a, const BackupEntry& b) { return IsOlder(b.stamp, a.stamp); });
    return entries;
}

std::optional<std::string> StoreBackups::Copy(const DateTime& now, std::string& error) {
    // Clearing this lets callers tell two empty results apart: no text means there is no store
    // file to copy, a text means the copy failed.
    error.clear();
    std::error_code ec;
    if (!std::filesystem::exists(storeFile_, ec)) return std::nullopt;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = "cannot create " + folder_.string() + ": " + ec.message();
        return std::nullopt;
    }
    // CopyStore replaces its target, so a free name is needed: a second backup within the same
    // second finds sequence 1 taken and gets 2.
    BackupStamp stamp{now, 1};
    while (std::filesystem::exists(folder_ / BackupName(stamp), ec)) ++stamp.sequence;
    const std::string name = BackupName(stamp);
    const std::filesystem::path file = folder_ / name;
    if (!CopyStore(storeFile_, file, error)) return std::nullopt;
    // A copy of a damaged store would push an intact backup out of the rotation.
    if (auto damage = StoreDamage(file)) {
        error = "the store is damaged (" + *damage + ")";
        std::filesystem::remove(file, ec);
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> StoreBackups::Make(const DateTime& now, std::string& error) {
    auto name = Copy(now, error);
    // A failed copy deletes no old backup.
    if (name) Rotate(now);
    return name;
}

void StoreBackups::Rotate(const DateTime& now) const {
    std::vector<std::string> names;
    for (const BackupEntry& entry : List()) names.push_back(entry.name);
    for (const std::string& name : BackupsToDelete(std::move(names), now)) {
        std::error_code ec;
        std::filesystem::remove(folder_ / name, ec);
        // One file that cannot be deleted does not stop the rest.
        if (ec) Log::Warning("Backup: cannot delete the old backup " + name + ": " + ec.message());
    }
}

bool StoreBackups::Restore(const std::string& name, const DateTime& now, std::string& message) {
    if (!ParseBackupName(name)) {
        message = "\"" + name + "\" is not a backup name: names look like prefs-YYYYMMDD-HHMMSS.sqlite, " +
                  "as --list-backups shows them";
        return false;
    }
    // The name is looked up among the listed files, not joined to the folder unseen, so only an
    // existing backup gets through.
    const auto entries = List();
    const auto chosen =
        std::find_if(entries.begin(), entries.end(), [&](const BackupEntry& entry) { return entry.name == name; });
    if (chosen == entries.end()) {
        message = "There is no backup \"" + name + "\" in " + folder_.string() + " (--list-backups shows them)";
        return false;
    }
    // Tested before the current store is touched, so a bad backup costs nothing.
    if (auto damage = StoreDamage(chosen->file)) {
        message = "The backup " + name + " is damaged (" + *damage + "); nothing was changed";
        return false;
    }
    std::string before;
    std::error_code ec;
    // A damaged store is moved aside, since Copy would reject it. A missing one takes the other
    // branch, where Copy returns nothing and no error, and the restore goes on.
    if (std::filesystem::exists(storeFile_, ec) && StoreDamage(storeFile_)) {
        std::string moveError;
        auto aside = MoveDamagedFileAside(storeFile_, moveError);
        if (!aside) {
            message = "The current store is damaged and could not be moved aside (" + moveError + "); nothing was changed";
            return false;
        }
        before = "the damaged store was moved to " + aside->string();
    } else {
        std::string copyError;
        // Not rotated yet: the rotation could drop the very backup being restored.
        auto safety = Copy(now, copyError);
        if (!safety && !copyError.empty()) {
            message = "The current store could not be backed up first (" + copyError + "); nothing was changed";
            return false;
        }
        if (safety) before = "the store before it was kept as " + *safety;
    }
    std::string copyError;
    if (!OverwriteStore(chosen->file, storeFile_, copyError)) {
        // Unlike the messages above, this one does not say that nothing was changed: a damaged
        // store may already have been moved away.
        message = "Could not restore " + name + " (" + copyError + ")";
        return false;
    }
    // Safe for the chosen backup to be rotated out now, as its contents are in the store.
    Rotate(now);
    message = "Restored " + name + (before.empty() ? "" : "; " + before);
    return true;
}

// PrefsStore calls this after moving the damaged store aside, so OverwriteStore creates the file
// anew. A backup that is damaged or fails to copy is logged and left in place, and the next older
// one is tried.
std::optional<std::string> StoreBackups::RestoreNewestIntact() {
    for (const BackupEntry& entry : List()) {
        if (auto damage = StoreDamage(entry.file)) {
            Log::Warning("Backup: skipped the damaged backup " + entry.name + " (" + *damage + ")");
            continue;
        }
        std::string error;
        if (OverwriteStore(entry.file, storeFile_, error)) return entry.name;
        Log::Warning("Backup: could not restore " + entry.name + " (" + error + ")");
    }
    return std::nullopt;
}

}  // namespace engine

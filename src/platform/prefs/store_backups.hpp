#pragma once
// The backups of the store file: consistent copies in "backups/" beside it,
// named by the local time they were taken (see backup_names.hpp) and rotated
// after each new one, and the two ways back: the player's chosen restore, and
// the automatic one when the store was found damaged.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/prefs/backup_names.hpp"

namespace engine {

struct BackupEntry {
    std::string name;
    BackupStamp stamp;
    std::filesystem::path file;
};

class StoreBackups {
public:
    static constexpr const char* kFolderName = "backups";

    explicit StoreBackups(std::filesystem::path storeFile);

    const std::filesystem::path& folder() const { return folder_; }
    // Every backup in the folder, newest first.
    std::vector<BackupEntry> List() const;

    // Copies the store into a new backup named after `now`, then deletes the
    // backups the rotation no longer keeps. Gives the new name; nothing when
    // there is no store yet (`error` empty) or the copy failed or came out
    // damaged (`error` says why; nothing is left of it).
    std::optional<std::string> Make(const DateTime& now, std::string& error);

    // Puts the backup `name` (a plain name from List, never a path) in place of
    // the store. The store is backed up first (a damaged one is moved aside
    // instead), so a restore can itself be undone. The caller makes sure no game
    // has the store open. False with the reason in `message`; on success
    // `message` tells what was done.
    bool Restore(const std::string& name, const DateTime& now, std::string& message);

    // For a damaged store already moved aside: the newest backup that passes the
    // integrity check becomes the store. Gives its name; nothing when no intact
    // backup exists.
    std::optional<std::string> RestoreNewestIntact();

private:
    std::optional<std::string> Copy(const DateTime& now, std::string& error);
    void Rotate(const DateTime& now) const;

    std::filesystem::path storeFile_;
    std::filesystem::path folder_;
};

}  // namespace engine

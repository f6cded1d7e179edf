#pragma once
// --list-backups and --restore-backup.

#include <filesystem>
#include <string>

namespace app {

int ListBackups(const std::filesystem::path& folder);
int RestoreBackup(const std::filesystem::path& folder, const std::string& name);

}  // namespace app

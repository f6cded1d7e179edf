#pragma once
// --export-save and --import-save: the saved game as a JSON file
// (platform/prefs/save_transfer.hpp), to move it to another machine.

#include <filesystem>

namespace app {

// Writes every entry of the store to `file`; the store is only read.
int ExportSave(const std::filesystem::path& folder, const std::filesystem::path& file);
// Checks the whole file first, every economy value against its range; a file
// with anything wrong changes nothing. Otherwise the store is backed up and
// then holds exactly the file's entries.
int ImportSave(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace app

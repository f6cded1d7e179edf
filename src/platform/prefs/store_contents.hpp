#pragma once
// Every entry of a store file at once, for the save's export and import: read
// without changing the file, and replaced whole in one transaction.

#include <filesystem>
#include <string>

#include "platform/prefs/prefs_value.hpp"

namespace engine {

// False with the reason when the file cannot be read as a store.
bool ReadStoreEntries(const std::filesystem::path& file, PrefsEntries& entries, std::string& error);
// Makes the store hold exactly `entries` (created when missing), in one
// transaction: on failure (false, with the reason) it is as it was.
bool ReplaceStoreEntries(const std::filesystem::path& file, const PrefsEntries& entries, std::string& error);

}  // namespace engine

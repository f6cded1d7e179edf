#pragma once
// Whole-file copies of a store through SQLite's online backup API: a
// consistent snapshot even while the game writes to the source (the copy reads
// through its write-ahead log), written to a temporary name and renamed into
// place, so a half-written copy never carries the target's name.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Copies `from` (which must exist; it is not created) to `to`, replacing it.
// False with the reason in `error`; `to` is then as it was.
bool CopyStore(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// Replaces the whole contents of the store `into` (created when missing) by
// those of `from`, in one transaction of `into`: a crash leaves one or the other.
bool OverwriteStore(const std::filesystem::path& from, const std::filesystem::path& into, std::string& error);

// Nothing when the file is an intact store (passes SQLite's integrity check and
// holds the prefs table), else the reason. Opens the file read-only.
std::optional<std::string> StoreDamage(const std::filesystem::path& file);

// The number of entries of an intact store.
std::optional<int> CountEntries(const std::filesystem::path& file);

}  // namespace engine

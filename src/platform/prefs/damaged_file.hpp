#pragma once
// Moving a damaged store file out of the way, so the player's data is kept
// for inspection while the game starts a fresh store.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames the file (and its -wal and -shm companions) to "<name>.corrupt-<local time>".
// Gives the new path of the file, or nullopt with the reason in `error`.
std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine

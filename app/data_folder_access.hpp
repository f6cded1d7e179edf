#pragma once
// What the store commands share: the data folder they work on, and the
// exclusive lock a command that changes the store takes first (refused,
// with a message, while a game runs on the folder).

#include <filesystem>
#include <memory>

#include "options.hpp"
#include "platform/prefs/store_lock.hpp"

namespace app {

inline constexpr const char* kStoreFileName = "prefs.sqlite";

// --data-dir, or the XDG data folder.
std::filesystem::path DataFolder(const Options& options);
// Null (after printing why) when the folder is in use or cannot be locked;
// `action` names what waits ("restore", "import").
std::unique_ptr<engine::StoreLock> LockForChange(const std::filesystem::path& folder, const char* action);

}  // namespace app

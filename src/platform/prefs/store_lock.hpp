#pragma once
// Who uses a data folder: a running game holds a shared lock on
// "brushwork.lock" in it, a restore or an import needs it exclusively. The
// lock is the kernel's (flock): it goes with the process, so a crashed game
// never leaves a stale lock behind.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class StoreLock {
public:
    static constexpr const char* kFileName = "brushwork.lock";
    enum class Mode { Shared, Exclusive };

    // Null when a conflicting lock is held (`heldElsewhere` true) or the lock
    // file cannot be made; the reason is in `error`.
    static std::unique_ptr<StoreLock> TryTake(const std::filesystem::path& folder, Mode mode, std::string& error,
                                              bool* heldElsewhere = nullptr);
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

private:
    explicit StoreLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace engine

/*
 * Takes a shared or exclusive lock on a file inside the data folder without waiting. The open
 * descriptor is the lock: a StoreLock owns it from a successful TryTake until its destructor
 * closes it.
 */
#include "platform/prefs/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<StoreLock> StoreLock::TryTake(const std::filesystem::path& folder, Mode mode, std::string& error,
                                              bool* heldElsewhere) {
    if (heldElsewhere) *heldElsewhere = false;
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise
    // prolong the lock.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int result = 0;
    // A signal can interrupt flock, which says nothing about other holders, so the call is
    // repeated.
    do {
        result = ::flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // EWOULDBLOCK means a conflicting holder; other errors leave the flag false.
        if (heldElsewhere) *heldElsewhere = errno == EWOULDBLOCK;
        error = errno == EWOULDBLOCK ? "another Brushwork uses " + folder.string()
                                     : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<StoreLock>(new StoreLock(descriptor));
}

StoreLock::~StoreLock() { ::close(descriptor_); }

}  // namespace engine

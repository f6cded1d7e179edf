/*
 * Picks the data folder from the options and takes the exclusive store lock for commands that
 * change the store.
 */
#include "data_folder_access.hpp"

#include <iostream>
#include <string>

#include "platform/application.hpp"

namespace app {

std::filesystem::path DataFolder(const Options& options) {
    return options.dataDir.empty() ? engine::Application::DefaultDataPath() : std::filesystem::path(options.dataDir);
}

std::unique_ptr<engine::StoreLock> LockForChange(const std::filesystem::path& folder, const char* action) {
    std::string error;
    bool running = false;
    // The running flag separates a folder the game is using from other failures, and only those
    // print the text in error.
    auto lock = engine::StoreLock::TryTake(folder, engine::StoreLock::Mode::Exclusive, error, &running);
    if (lock) return lock;
    if (running) {
        std::cerr << "brushwork: Brushwork is running on " << folder.string() << "; quit the game first, then "
                  << action << "\n";
    } else {
        std::cerr << "brushwork: " << error << "\n";
    }
    return nullptr;
}

}  // namespace app

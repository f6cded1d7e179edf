#include "store_commands.hpp"

#include <cstdio>
#include <iostream>

#include "platform/application.hpp"
#include "platform/clock.hpp"
#include "platform/prefs/sqlite_copy.hpp"
#include "platform/prefs/store_backups.hpp"
#include "platform/prefs/store_lock.hpp"

namespace app {
namespace {

std::filesystem::path DataFolder(const Options& options) {
    return options.dataDir.empty() ? engine::Application::DefaultDataPath() : std::filesystem::path(options.dataDir);
}

std::string ShownDate(const engine::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

int ListBackups(const std::filesystem::path& folder) {
    const engine::StoreBackups backups(folder / "prefs.sqlite");
    const auto entries = backups.List();
    if (entries.empty()) {
        std::cout << "No backups in " << backups.folder().string() << "\n";
        return 0;
    }
    std::cout << "Backups in " << backups.folder().string() << ", newest first:\n";
    for (const auto& entry : entries) {
        std::cout << "  " << entry.name << "  " << ShownDate(entry.stamp.taken);
        if (auto damage = engine::StoreDamage(entry.file)) {
            std::cout << "  damaged: " << *damage;
        } else if (auto count = engine::CountEntries(entry.file)) {
            std::cout << "  " << *count << " values";
        }
        std::cout << "\n";
    }
    return 0;
}

int RestoreBackup(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cerr << "brushwork: there is no data folder " << folder.string() << "\n";
        return 1;
    }
    std::string error;
    bool running = false;
    const auto lock = engine::StoreLock::TryTake(folder, engine::StoreLock::Mode::Exclusive, error, &running);
    if (!lock) {
        if (running) {
            std::cerr << "brushwork: Brushwork is running on " << folder.string()
                      << "; quit the game first, then restore\n";
        } else {
            std::cerr << "brushwork: " << error << "\n";
        }
        return 1;
    }
    std::string message;
    const bool restored =
        engine::StoreBackups(folder / "prefs.sqlite").Restore(name, engine::SystemClock().Now(), message);
    (restored ? std::cout : std::cerr) << (restored ? "" : "brushwork: ") << message << "\n";
    return restored ? 0 : 1;
}

}  // namespace

bool WantsStoreCommand(const Options& options) { return options.listBackups || !options.restoreBackup.empty(); }

int RunStoreCommand(const Options& options) {
    const std::filesystem::path folder = DataFolder(options);
    if (options.listBackups) return ListBackups(folder);
    return RestoreBackup(folder, options.restoreBackup);
}

}  // namespace app

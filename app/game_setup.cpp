/*
 * Takes the engine from empty to ready, starts its first scene and shuts it down at the end.
 * PrepareRun settles the data folder first, because the log, the lock, the backup and the store
 * all live there. It also registers the scenes, so StartFirstScene has to come after it. The lock
 * taken there stays in a file-wide variable until FinishRun lets it go.
 */
#include "game_setup.hpp"

#include <filesystem>
#include <iostream>
#include <memory>

#include "asset_location.hpp"
#include "build_info.hpp"
#include "game/game_controller.hpp"
#include "platform/log.hpp"
#include "platform/prefs/daily_backup.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/store_backups.hpp"
#include "platform/prefs/store_lock.hpp"
#include "platform/systems/standard_systems.hpp"
#include "scenes/game_scenes.hpp"
#include "test_scenes.hpp"

namespace app {
namespace {

// Held for the whole run, so no restore or import replaces the store under the game.
std::unique_ptr<engine::StoreLock> g_storeLock;

// Failing to lock is only a warning: the run goes on with a null lock.
void LockDataFolder(const std::filesystem::path& folder) {
    std::string error;
    g_storeLock = engine::StoreLock::TryTake(folder, engine::StoreLock::Mode::Shared, error);
    if (!g_storeLock) engine::Log::Warning("Data folder not locked (" + error + ")");
}

// Taken before the store is opened, so it holds the store exactly as the last run left it.
void BackUpStore(engine::Engine& engine, const std::filesystem::path& store) {
    std::string error;
    // No name together with an empty error is not treated as a failure, so nothing is logged.
    if (auto name = engine::StoreBackups(store).Make(engine.Now(), error)) {
        engine::Log::Info("Backup: " + *name + " at start");
    } else if (!error.empty()) {
        engine::Log::Warning("Backup: none at start (" + error + ")");
    }
}

}  // namespace

bool PrepareRun(engine::Engine& engine, const Options& options) {
    auto& application = engine.application();
    if (!options.dataDir.empty()) application.SetPersistentDataPath(options.dataDir);
    std::error_code ec;
    // A folder that already exists is no error here, so later runs pass as the first does.
    std::filesystem::create_directories(application.persistentDataPath(), ec);
    if (ec) {
        std::cerr << "brushwork: cannot use the data folder " << application.persistentDataPath() << ": "
                  << ec.message() << "\n";
        return false;
    }
    engine::Log::OpenFile(application.persistentDataPath() / "brushwork.log");
    application.version = kVersion;
    engine.SetAssetsRoot(LocateAssets(RunningExecutable()));
    engine::Log::Info("Brushwork " + application.version + " (commit " + kCommit + ") starting; data in " +
                      application.persistentDataPath().string() + "; assets in " + engine.assetsRoot().string());
    const std::filesystem::path store = application.persistentDataPath() / "prefs.sqlite";
    // The lock comes before the backup and the opening of the store, so a restore cannot swap the
    // file during either.
    LockDataFolder(application.persistentDataPath());
    BackUpStore(engine, store);
    engine::PrefsStore::Open(store);
    engine.CreatePersistentObject("DailyBackup")->AddComponent<engine::DailyBackup>()->storeFile = store;
    engine::InstallStandardSystems(engine);
    scenes::RegisterGameScenes(engine);
    RegisterTestScenes(engine);
    GameController::developerKeys = options.dev;
    // The clock is moved only after the backup above was made, so that backup carries the
    // unshifted time.
    if (options.clockOffset != 0) {
        engine.SetClock(std::make_shared<engine::ShiftedClock>(std::make_shared<engine::SystemClock>(), options.clockOffset));
        engine::Log::Info("The local date-time is moved by " + std::to_string(options.clockOffset) + " s");
    }
    return true;
}

void StartFirstScene(engine::Engine& engine, const Options& options) {
    const std::string first = options.scene.empty() ? "Loader" : options.scene;
    // An unknown name leaves no scene loaded, but the caller's loop still runs.
    if (engine.HasSceneDefinition(first)) {
        engine.LoadScene(first);
    } else {
        engine::Log::Warning("No scene \"" + first + "\" to start");
    }
}

void FinishRun(engine::Engine& engine) {
    // The order matters. Quit handlers may still change values, so they run before the save; the
    // store is closed before the lock is released, so no restore meets an open store; the log
    // closes last.
    engine.SendQuit();
    engine::PrefsStore::Save();
    engine::Log::Info("Brushwork stopped");
    engine::PrefsStore::Close();
    g_storeLock.reset();
    engine::Log::CloseFile();
}

}  // namespace app

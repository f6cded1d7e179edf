#include "game_setup.hpp"

#include <filesystem>
#include <iostream>

#include "asset_location.hpp"
#include "build_info.hpp"
#include "core/game/game_controller.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/standard_systems.hpp"
#include "scenes/game_scenes.hpp"
#include "test_scenes.hpp"

namespace app {

bool PrepareRun(engine::Engine& engine, const Options& options) {
    auto& application = engine.application();
    if (!options.dataDir.empty()) application.SetPersistentDataPath(options.dataDir);
    std::error_code ec;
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
    engine::PrefsStore::Open(application.persistentDataPath() / "prefs.sqlite");
    engine::InstallStandardSystems(engine);
    scenes::RegisterGameScenes(engine);
    RegisterTestScenes(engine);
    GameController::developerKeys = options.dev;
    return true;
}

void StartFirstScene(engine::Engine& engine, const Options& options) {
    const std::string first = options.scene.empty() ? "Loader" : options.scene;
    if (engine.HasSceneDefinition(first)) {
        engine.LoadScene(first);
    } else {
        engine::Log::Warning("No scene \"" + first + "\" to start");
    }
}

void FinishRun(engine::Engine& engine) {
    engine.SendQuit();
    engine::PrefsStore::Save();
    engine::Log::Info("Brushwork stopped");
    engine::PrefsStore::Close();
    engine::Log::CloseFile();
}

}  // namespace app

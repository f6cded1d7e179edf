#include "game_setup.hpp"

#include <filesystem>
#include <iostream>

#include "game/game_controller.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/systems/standard_systems.hpp"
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
    engine::Log::Info("Brushwork " + application.version + " starting; data in " +
                      application.persistentDataPath().string());
    engine::PrefsStore::Open(application.persistentDataPath() / "prefs.sqlite");
    engine::InstallStandardSystems(engine);
    scenes::RegisterGameScenes(engine);
    RegisterTestScenes(engine);
    GameController::developerKeys = options.dev;
    if (options.clockOffset != 0) {
        engine.SetClock(std::make_shared<engine::ShiftedClock>(std::make_shared<engine::SystemClock>(), options.clockOffset));
        engine::Log::Info("The local date-time is moved by " + std::to_string(options.clockOffset) + " s");
    }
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

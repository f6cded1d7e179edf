#include "scenes/game_scenes.hpp"

#include "core/loader/loader_panel.hpp"
#include "scenes/loader_scene.hpp"
#include "scenes/main_scene.hpp"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene("Loader", {{BuildLoaderScene}});
    engine.RegisterScene(LoaderPanel::MainSceneName(), MainSceneDefinition());
}

}  // namespace scenes

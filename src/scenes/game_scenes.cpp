/*
 * Registers the loader and main scenes, then the reward prefabs, taking the main scene's name from
 * LoaderPanel so the two agree.
 */
#include "scenes/game_scenes.hpp"

#include "core/loader/loader_panel.hpp"
#include "scenes/loader_scene.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/reward_prefabs.hpp"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene("Loader", {{BuildLoaderScene}});
    engine.RegisterScene(LoaderPanel::MainSceneName(), MainSceneDefinition());
    RegisterRewardPrefabs(engine);
}

}  // namespace scenes

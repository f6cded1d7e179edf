#pragma once
// The scenes of a run: the registry of scene definitions, the loaded scenes
// with the active one, staged asynchronous loads (one build stage per frame)
// and unloads, the persistent scene of services that outlive scene changes,
// and searches through the live scenes.
//
// Internal to the engine: game code calls the Engine facade.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.hpp"

namespace engine {

class LifecycleRegistry;

class SceneManager {
public:
    explicit SceneManager(LifecycleRegistry& lifecycle) : lifecycle_(lifecycle) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(const std::string& name, SceneDefinition definition);
    bool HasDefinition(const std::string& name) const { return definitions_.count(name) != 0; }
    Scene* Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);
    // Builds the next stage of every pending load, finishes unloads (once per frame).
    void ProgressLoads();
    bool loading() const { return !loads_.empty() || !unloads_.empty(); }

    Scene* Get(const std::string& name) const;
    Scene* active() const { return active_; }
    void SetActive(Scene* scene) { active_ = scene; }
    std::vector<Scene*> all() const;
    // Where a new object goes: its parent's scene, else the active one (made when none exists).
    Scene& SceneFor(GameObject* parent);
    GameObject* CreatePersistentObject(const std::string& name);

    GameObject* Find(const std::string& name) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    std::vector<GameObject*> LiveRoots() const;

    // Every scene goes, with the OnDestroy steps of its objects.
    void DestroyAll();

private:
    struct PendingLoad {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::size_t nextStage = 0;
        std::shared_ptr<AsyncOperation> operation;
        bool started = false;
    };
    struct PendingUnload {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };

    Scene* Adopt(std::unique_ptr<Scene> scene);
    void MakeLive(Scene& scene);
    void Unload(const PendingUnload& unload);
    void ForEachLiveRoot(const std::function<void(GameObject*)>& fn) const;

    LifecycleRegistry& lifecycle_;
    std::map<std::string, SceneDefinition> definitions_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
};

}  // namespace engine

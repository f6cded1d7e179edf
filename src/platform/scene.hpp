#pragma once
// A scene: a named set of root objects, built by code in stages (one stage
// per frame while it loads), so the loader can show real progress.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game_object.hpp"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // Live scenes run their components; a scene under construction or the
    // template store does not.
    bool live() const { return live_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Creates an object in this scene (as a root, or under parent).
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class LifecycleRegistry;
    friend class ObjectFactory;
    friend class SceneManager;

    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneStage = std::function<void(Scene&)>;

struct SceneDefinition {
    std::vector<SceneStage> stages;
};

// Progress of an asynchronous scene load or unload.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

}  // namespace engine

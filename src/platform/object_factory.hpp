#pragma once
// Makes objects: new ones in a scene, and deep copies of templates with their
// components, settings and references remapped into the copy.
//
// Internal to the engine: game code calls the Engine facade.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class CloneContext;
class Component;
class GameObject;
class LifecycleRegistry;
class SceneManager;

class ObjectFactory {
public:
    ObjectFactory(SceneManager& scenes, LifecycleRegistry& lifecycle) : scenes_(scenes), lifecycle_(lifecycle) {}
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;

    GameObject* Create(const std::string& name, GameObject* parent);
    GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays);

private:
    std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneContext& context,
                                          std::vector<Component*>& clones) const;

    SceneManager& scenes_;
    LifecycleRegistry& lifecycle_;
};

}  // namespace engine

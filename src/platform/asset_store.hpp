#pragma once
// The game's files and templates: resource paths under the assets folder, and
// prefabs (templates built by code on first use, kept in a scene that is never live).
//
// Internal to the engine: game code calls the Engine facade.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object.hpp"

namespace engine {

class GameObject;
class Scene;

class AssetStore {
public:
    AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;
    ~AssetStore();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    // Null (logged) for a path that would leave the assets folder.
    std::optional<std::filesystem::path> Find(const std::string& resourcePath,
                                              const std::vector<std::string>& extensions) const;
    std::optional<std::string> LoadText(const std::string& resourcePath) const;

    void RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build);
    GameObject* LoadPrefab(const std::string& path);
    GameObject* CreateTemplate(const std::string& name);

private:
    std::filesystem::path root_;
    std::unique_ptr<Scene> templates_;
    std::map<std::string, std::function<void(GameObject&)>> prefabBuilders_;
    std::map<std::string, Ref<GameObject>> prefabs_;
};

}  // namespace engine

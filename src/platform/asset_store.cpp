/*
 * Resolves resource names to files under a root folder and builds prefabs on demand. Text loading
 * goes through Find, which applies the path check and tries the extensions. A prefab must be
 * registered before it is loaded: the first LoadPrefab runs its builder on a new object in the
 * templates scene, and later calls return that same object.
 */
#include "platform/asset_store.hpp"

#include <fstream>
#include <sstream>

#include "platform/log.hpp"
#include "platform/scene.hpp"

namespace engine {

AssetStore::AssetStore() : root_(BRUSHWORK_ASSETS_DIR), templates_(std::make_unique<Scene>("Templates")) {}

AssetStore::~AssetStore() = default;

std::optional<std::filesystem::path> AssetStore::Find(const std::string& resourcePath,
                                                      const std::vector<std::string>& extensions) const {
    // Resource paths never leave the assets folder.
    if (resourcePath.find("..") != std::string::npos || (!resourcePath.empty() && resourcePath.front() == '/')) {
        Log::Error("Refused the resource path \"" + resourcePath + "\": it leaves the assets folder");
        return std::nullopt;
    }
    // The order of the extensions is the priority: the first one that names a regular file wins.
    for (const auto& ext : extensions) {
        auto path = root_ / (resourcePath + ext);
        // With an error_code, a file system error counts as "not this one" instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> AssetStore::LoadText(const std::string& resourcePath) const {
    // The empty extension comes first, so a name that already carries its extension is found as it
    // is.
    auto path = Find(resourcePath, {"", ".json", ".txt"});
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void AssetStore::RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build) {
    prefabBuilders_[path] = std::move(build);
}

GameObject* AssetStore::LoadPrefab(const std::string& path) {
    // A cached reference that tests false is not returned; the prefab is built again and the entry
    // replaced.
    if (auto it = prefabs_.find(path); it != prefabs_.end() && it->second) return it->second.get();
    auto builder = prefabBuilders_.find(path);
    if (builder == prefabBuilders_.end()) {
        Log::Warning("No resource named \"" + path + "\"");
        return nullptr;
    }
    GameObject* object = templates_->CreateObject(path);
    builder->second(*object);
    // Cached only after the builder has returned, so a builder that throws leaves no half-built
    // prefab to be found later.
    prefabs_[path] = Ref<GameObject>(object);
    return object;
}

GameObject* AssetStore::CreateTemplate(const std::string& name) { return templates_->CreateObject(name); }

}  // namespace engine

/*
 * Loads, unloads and searches scenes by name. Load builds a scene at once, while LoadAsync and
 * UnloadAsync only queue requests that ProgressLoads works through, one building stage per load
 * and call. Both ways of loading end in Adopt, which takes ownership, and then MakeLive, which
 * activates the objects. New objects without a parent go to the active scene.
 */
#include "platform/scene_manager.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/lifecycle_registry.hpp"
#include "platform/log.hpp"

namespace engine {

void SceneManager::Register(const std::string& name, SceneDefinition definition) {
    definitions_[name] = std::move(definition);
}

Scene* SceneManager::Adopt(std::unique_ptr<Scene> scene) {
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // Only fills an empty slot, so loading a further scene does not change which one is active.
    if (!active_) active_ = raw;
    return raw;
}

// The live mark is set before activation, so code run by Activate can already find this scene's
// objects through the searches, which skip scenes that are not live. The roots are walked by index
// with the size read again each round, so a root appended meanwhile is reached as well.
void SceneManager::MakeLive(Scene& scene) {
    scene.live_ = true;
    lifecycle_.MarkStructureChanged();
    // Creation steps of the whole scene first, then its start steps before the next frame.
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) lifecycle_.Activate(scene.roots_[i].get());
}

Scene* SceneManager::Load(const std::string& name) {
    auto it = definitions_.find(name);
    if (it == definitions_.end()) {
        Log::Error("No scene named \"" + name + "\" is registered");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    // The stages run before Adopt, so Get and the searches do not see a half-built scene.
    for (auto& stage : it->second.stages) stage(*scene);
    Scene* raw = Adopt(std::move(scene));
    MakeLive(*raw);
    return raw;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!definitions_.count(name)) {
        Log::Error("No scene named \"" + name + "\" is registered");
        // An unknown name gives a finished operation instead of null, so a caller waiting for
        // isDone does not wait forever. The failure shows only in the log.
        operation->isDone = true;
        operation->progress = 1;
        return operation;
    }
    PendingLoad load;
    load.name = name;
    load.scene = std::make_unique<Scene>(name);
    load.operation = operation;
    loads_.push_back(std::move(load));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The name is not checked here. The operation also finishes when no scene of that name turns
    // up.
    unloads_.push_back({name, operation});
    return operation;
}

void SceneManager::ProgressLoads() {
    for (std::size_t i = 0; i < loads_.size();) {
        auto& load = loads_[i];
        auto& stages = definitions_[load.name].stages;
        if (!load.started) {
            load.started = true;  // the request's own frame; building begins on the next
            ++i;
            continue;
        }
        if (load.nextStage < stages.size()) {
            stages[load.nextStage++](*load.scene);
            // The extra 1 stands for going live: three stages report 0.25, 0.5 and 0.75, and the
            // call after them reports 1.
            load.operation->progress = static_cast<float>(load.nextStage) / static_cast<float>(stages.size() + 1);
            ++i;
            continue;
        }
        Scene* raw = Adopt(std::move(load.scene));
        // The operation is copied because load refers to the entry erased next. The erase comes
        // before MakeLive so that code run on activation finds the finished request gone from the
        // queue. The index stays put, since the following entry has moved into this place.
        auto operation = load.operation;
        loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
        MakeLive(*raw);
        operation->progress = 1;
        operation->isDone = true;
    }
    // Unloads come after the loads, so a scene that went live earlier in this same call can
    // already be unloaded.
    for (const auto& unload : unloads_) Unload(unload);
    unloads_.clear();
}

void SceneManager::Unload(const PendingUnload& unload) {
    // Takes the first match in list order, so of two scenes with the same name one request removes
    // only the earlier.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == unload.name; });
    if (it != scenes_.end()) {
        Scene* scene = it->get();
        // The objects are destroyed while the scene still owns them; erasing the scene comes
        // afterwards.
        for (auto& root : scene->roots_) lifecycle_.DestroySubtree(root.get());
        // If another scene is active it stays so, and the search for a successor below ends at
        // once.
        if (active_ == scene) active_ = nullptr;
        scenes_.erase(it);
        lifecycle_.MarkStructureChanged();
        // The most recently loaded game scene takes over; the persistent one never does.
        for (auto later = scenes_.rbegin(); !active_ && later != scenes_.rend(); ++later) {
            if (later->get() != persistent_) active_ = later->get();
        }
    }
    unload.operation->progress = 1;
    unload.operation->isDone = true;
}

Scene* SceneManager::Get(const std::string& name) const {
    for (auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::all() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene& SceneManager::SceneFor(GameObject* parent) {
    if (parent) return *parent->scene();
    if (!active_) {
        // Nothing loaded yet: objects made now belong to a scene of their own.
        auto scene = std::make_unique<Scene>("Untitled");
        scene->live_ = true;
        // The active slot is empty here, so Adopt fills it with this scene, which makes the
        // dereference below valid.
        Adopt(std::move(scene));
    }
    return *active_;
}

GameObject* SceneManager::CreatePersistentObject(const std::string& name) {
    if (!persistent_) {
        // Added directly and not through Adopt, which would make it the active scene when none is
        // set.
        scenes_.push_back(std::make_unique<Scene>(Engine::kPersistentSceneName));
        persistent_ = scenes_.back().get();
        persistent_->live_ = true;
    }
    return persistent_->CreateObject(name);
}

void SceneManager::ForEachLiveRoot(const std::function<void(GameObject*)>& fn) const {
    for (auto& scene : scenes_) {
        if (!scene->live()) continue;
        for (auto& root : scene->roots()) fn(root.get());
    }
}

std::vector<GameObject*> SceneManager::LiveRoots() const {
    std::vector<GameObject*> out;
    ForEachLiveRoot([&](GameObject* root) { out.push_back(root); });
    return out;
}

GameObject* SceneManager::Find(const std::string& name) const {
    // Goes depth first, a parent before its children. An inactive object hides its whole subtree,
    // and the first match in scene order wins.
    std::function<GameObject*(GameObject*)> search = [&](GameObject* o) -> GameObject* {
        if (!o->activeSelf()) return nullptr;
        if (o->name() == name) return o;
        for (auto& child : o->children()) {
            if (auto* found = search(child.get())) return found;
        }
        return nullptr;
    };
    for (auto& scene : scenes_) {
        if (!scene->live()) continue;
        for (auto& root : scene->roots()) {
            if (auto* found = search(root.get())) return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> SceneManager::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> search = [&](GameObject* o) {
        // Cuts off inactive subtrees just as Find does, but goes on after a match to collect the
        // rest.
        if (!o->activeSelf()) return;
        if (o->tag() == tag) out.push_back(o);
        for (auto& child : o->children()) search(child.get());
    };
    ForEachLiveRoot(search);
    return out;
}

// Subtrees are destroyed through the lifecycle while their scenes still own them; only then are
// the scenes and the raw pointers to them dropped. The registered definitions remain, so scenes
// can be loaded again.
void SceneManager::DestroyAll() {
    for (auto& scene : scenes_) {
        for (auto& root : scene->roots_) lifecycle_.DestroySubtree(root.get());
    }
    scenes_.clear();
    loads_.clear();
    active_ = nullptr;
    persistent_ = nullptr;
}

}  // namespace engine

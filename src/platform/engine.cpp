#include "platform/engine.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/log.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : clock_(std::make_shared<SystemClock>()), templates_(std::make_unique<Scene>("Templates")) {
    previous_ = g_current;
    g_current = this;
    assetsRoot_ = BRUSHWORK_ASSETS_DIR;
}

Engine::~Engine() {
    // Destroy every scene with its OnDestroy steps while this engine is still current.
    g_current = this;
    for (auto& scene : scenes_) {
        for (auto& root : scene->roots_) CallDestroySubtree(root.get());
    }
    scenes_.clear();
    loads_.clear();
    templates_.reset();
    g_current = previous_;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddSystem(std::unique_ptr<FrameSystem> system) { systems_.push_back(std::move(system)); }

// ---------------------------------------------------------------- frame loop

void Engine::Step(float deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    auto& t = time_;
    t.unscaledDeltaTime = deltaSeconds;
    t.deltaTime = deltaSeconds * t.timeScale;
    t.unscaledTime += deltaSeconds;
    t.time += t.deltaTime;
    ++t.frameCount;
    tasks_.scaledNow = t.time;
    tasks_.realNow = t.unscaledTime;

    ProgressSceneLoads();
    RunPendingStarts();

    t.inFixedStep = true;
    const float frameDelta = t.deltaTime;
    t.deltaTime = t.fixedDeltaTime;
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        RunList(fixedUpdates_, &Component::FixedUpdate);
    }
    t.deltaTime = frameDelta;
    t.inFixedStep = false;

    // By index: a system may be installed while the systems run.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    RunList(updates_, &Component::Update);
    tasks_.ResumeDue(t.time, t.unscaledTime);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
    RunList(lateUpdates_, &Component::LateUpdate);

    if (renderer_) renderer_->Render();

    tasks_.ResumeEndOfFrame();
    FlushDestroyed();
    input_.EndFrame();
}

double Engine::SecondsUntilNextTask() const {
    double best = -1;
    const double scaled = tasks_.NextScaledWake();
    if (scaled >= 0 && time_.timeScale > 0) best = std::max(0.0, (scaled - time_.time) / time_.timeScale);
    const double real = tasks_.NextRealWake();
    if (real >= 0) {
        const double wait = std::max(0.0, real - time_.unscaledTime);
        best = best < 0 ? wait : std::min(best, wait);
    }
    return best;
}

void Engine::UpdateList::Remove(Component* c) {
    for (auto& item : items) {
        if (item == c) {
            item = nullptr;
            dirty = true;
            return;
        }
    }
}

void Engine::UpdateList::Compact() {
    if (!dirty) return;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    dirty = false;
}

void Engine::RunList(UpdateList& list, void (Component::*step)()) {
    list.Compact();
    // Components added during the pass wait for the next frame.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (c && c->started_) (c->*step)();
    }
}

void Engine::RunPendingStarts() {
    // Start may create further components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

// ---------------------------------------------------------------- lifecycle

void Engine::EnableComponent(Component* c) {
    if (c->enabledState_) return;
    c->enabledState_ = true;
    if (c->hooks_ & Component::kUpdate) updates_.Add(c);
    if (c->hooks_ & Component::kFixedUpdate) fixedUpdates_.Add(c);
    if (c->hooks_ & Component::kLateUpdate) lateUpdates_.Add(c);
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.emplace_back(c);
    }
    c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    updates_.Remove(c);
    fixedUpdates_.Remove(c);
    lateUpdates_.Remove(c);
    c->OnDisable();
}

void Engine::AwakenAndEnable(GameObject* object) {
    if (!object->activeInHierarchy() || object->destroyPending_) return;
    // Index loops: a step may add components or children.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Ref<Component> c(object->components_[i].get());
        if (!c->awakened_) {
            c->awakened_ = true;
            c->Awake();
        }
        if (c && c->enabled_ && object->activeInHierarchy()) EnableComponent(c.get());
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) AwakenAndEnable(object->children_[i].get());
}

void Engine::DisableSubtree(GameObject* object) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        DisableComponent(c);
        tasks_.StopAllOf(c);
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i].get();
        if (child->activeSelf_) DisableSubtree(child);
    }
}

void Engine::OnActivated(GameObject* object) { AwakenAndEnable(object); }
void Engine::OnDeactivated(GameObject* object) { DisableSubtree(object); }

void Engine::OnComponentAdded(Component* component) {
    GameObject* owner = component->owner_;
    if (!owner->activeInHierarchy()) return;
    component->awakened_ = true;
    Ref<Component> alive(component);
    component->Awake();
    if (alive && component->enabled_ && owner->activeInHierarchy()) EnableComponent(component);
}

void Engine::SetComponentEnabled(Component* component, bool enabled) {
    if (!component->owner_->activeInHierarchy()) return;
    if (enabled) {
        if (!component->awakened_) {
            component->awakened_ = true;
            component->Awake();
        }
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void Engine::ForgetComponent(Component* component) {
    DisableComponent(component);
    tasks_.StopAllOf(component);
}

void Engine::ForEachLiveComponent(const std::function<void(Component*)>& fn) {
    std::vector<Ref<Component>> all;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        if (!o->activeInHierarchy()) return;
        for (auto& c : o->components_) {
            if (c->awakened_) all.emplace_back(c.get());
        }
        for (auto& child : o->children_) collect(child.get());
    };
    for (auto& scene : scenes_) {
        if (!scene->live()) continue;
        for (auto& root : scene->roots_) collect(root.get());
    }
    for (auto& c : all) {
        if (c) fn(c.get());
    }
}

void Engine::SendPause(bool paused) {
    ForEachLiveComponent([&](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendFocus(bool focused) {
    ForEachLiveComponent([&](Component* c) { c->OnApplicationFocus(focused); });
}
void Engine::SendQuit() {
    ForEachLiveComponent([](Component* c) { c->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneDefinition definition) {
    definitions_[name] = std::move(definition);
}

void Engine::MakeLive(Scene& scene) {
    scene.live_ = true;
    MarkStructureChanged();
    // Creation steps of the whole scene first, then its start steps before the next frame.
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) AwakenAndEnable(scene.roots_[i].get());
}

Scene* Engine::LoadScene(const std::string& name) {
    auto it = definitions_.find(name);
    if (it == definitions_.end()) {
        Log::Error("No scene named \"" + name + "\" is registered");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    for (auto& stage : it->second.stages) stage(*scene);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (!activeScene_) activeScene_ = raw;
    MakeLive(*raw);
    return raw;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!definitions_.count(name)) {
        Log::Error("No scene named \"" + name + "\" is registered");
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

void Engine::ProgressSceneLoads() {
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
            load.operation->progress = static_cast<float>(load.nextStage) / static_cast<float>(stages.size() + 1);
            ++i;
            continue;
        }
        Scene* raw = load.scene.get();
        scenes_.push_back(std::move(load.scene));
        auto operation = load.operation;
        loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!activeScene_) activeScene_ = raw;
        MakeLive(*raw);
        operation->progress = 1;
        operation->isDone = true;
    }
    for (auto& unload : unloads_) {
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name() == unload.name; });
        if (it != scenes_.end()) {
            Scene* scene = it->get();
            for (auto& root : scene->roots_) CallDestroySubtree(root.get());
            if (activeScene_ == scene) activeScene_ = nullptr;
            scenes_.erase(it);
            MarkStructureChanged();
            // The most recently loaded game scene takes over; the persistent one never does.
            for (auto later = scenes_.rbegin(); !activeScene_ && later != scenes_.rend(); ++later) {
                if (later->get() != persistent_) activeScene_ = later->get();
            }
        }
        unload.operation->progress = 1;
        unload.operation->isDone = true;
    }
    unloads_.clear();
}

std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    unloads_.push_back({name, operation});
    return operation;
}

Scene* Engine::GetScene(const std::string& name) const {
    for (auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Engine::scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    Scene* scene = parent ? parent->scene_ : activeScene_;
    if (!scene) {
        // Nothing loaded yet: objects made now belong to a scene of their own.
        scenes_.push_back(std::make_unique<Scene>("Untitled"));
        scene = scenes_.back().get();
        scene->live_ = true;
        activeScene_ = scene;
    }
    return scene->CreateObject(name, parent);
}

GameObject* Engine::CreateTemplate(const std::string& name) { return templates_->CreateObject(name); }

GameObject* Engine::CreatePersistentObject(const std::string& name) {
    if (!persistent_) {
        scenes_.push_back(std::make_unique<Scene>(kPersistentSceneName));
        persistent_ = scenes_.back().get();
        persistent_->live_ = true;
    }
    return persistent_->CreateObject(name);
}

std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& original, CloneContext& context,
                                              std::vector<Component*>& clones) {
    auto copy = std::make_unique<GameObject>(original.name_);
    context.Map(&original, copy.get());
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.CopyLocalFrom(original.transform_);
    for (const auto& c : original.components_) {
        auto cloned = c->Clone();
        context.Map(c.get(), cloned.get());
        cloned->owner_ = copy.get();
        cloned->hooks_ = c->hooks_;
        clones.push_back(cloned.get());
        copy->components_.push_back(std::move(cloned));
        copy->components_.back()->Attached();
    }
    for (const auto& child : original.children_) {
        auto childCopy = CloneTree(*child, context, clones);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    CloneContext context;
    std::vector<Component*> clones;
    auto copy = CloneTree(*original, context, clones);
    for (auto* c : clones) c->RemapReferences(context);

    Scene* scene = parent ? parent->scene_ : activeScene_;
    if (!scene) {
        CreateObject("Untitled", nullptr)->SetActive(true);
        scene = activeScene_;
    }
    GameObject* raw = copy.get();
    std::function<void(GameObject*)> assign = [&](GameObject* o) {
        o->scene_ = scene;
        for (auto& child : o->children_) assign(child.get());
    };
    assign(raw);
    raw->parent_ = parent;
    (parent ? parent->children_ : scene->roots_).push_back(std::move(copy));
    if (worldPositionStays) {
        raw->transform_.SetPosition(original->transform_.position());
        raw->transform_.SetRotation(original->transform_.rotation());
    }
    MarkStructureChanged();
    if (scene->live() && raw->activeInHierarchy()) AwakenAndEnable(raw);
    return raw;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component) componentDestroyQueue_.emplace_back(component);
}

void Engine::CallDestroySubtree(GameObject* object) {
    if (object->activeInHierarchy() && object->IsLive()) DisableSubtree(object);
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        tasks_.StopAllOf(c);
        DisableComponent(c);
        if (c->awakened_) c->OnDestroy();
        updates_.Remove(c);
        fixedUpdates_.Remove(c);
        lateUpdates_.Remove(c);
    }
    for (std::size_t i = 0; i < object->children_.size(); ++i) CallDestroySubtree(object->children_[i].get());
}

void Engine::DestroyNow(GameObject* object) {
    MarkStructureChanged();
    CallDestroySubtree(object);
    auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == object; });
    if (it != list.end()) list.erase(it);
}

void Engine::FlushDestroyed() {
    while (!componentDestroyQueue_.empty()) {
        auto queue = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            if (!c) continue;
            ForgetComponent(c);
            if (c->awakened_) c->OnDestroy();
            if (ref) c->owner_->RemoveComponent(c);
        }
    }
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            if (GameObject* object = ref.get()) DestroyNow(object);
        }
    }
}

GameObject* Engine::Find(const std::string& name) const {
    std::function<GameObject*(GameObject*)> search = [&](GameObject* o) -> GameObject* {
        if (!o->activeSelf_) return nullptr;
        if (o->name_ == name) return o;
        for (auto& child : o->children_) {
            if (auto* found = search(child.get())) return found;
        }
        return nullptr;
    };
    for (auto& scene : scenes_) {
        if (!scene->live()) continue;
        for (auto& root : scene->roots_) {
            if (auto* found = search(root.get())) return found;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    std::function<void(GameObject*)> search = [&](GameObject* o) {
        if (!o->activeSelf_) return;
        if (o->tag_ == tag) out.push_back(o);
        for (auto& child : o->children_) search(child.get());
    };
    for (auto& scene : scenes_) {
        if (!scene->live()) continue;
        for (auto& root : scene->roots_) search(root.get());
    }
    return out;
}

// ---------------------------------------------------------------- resources

std::optional<std::filesystem::path> Engine::FindAsset(const std::string& resourcePath,
                                                       const std::vector<std::string>& extensions) const {
    // Resource paths never leave the assets folder.
    if (resourcePath.find("..") != std::string::npos || (!resourcePath.empty() && resourcePath.front() == '/')) {
        Log::Error("Refused the resource path \"" + resourcePath + "\": it leaves the assets folder");
        return std::nullopt;
    }
    for (const auto& ext : extensions) {
        auto path = assetsRoot_ / (resourcePath + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Engine::LoadText(const std::string& resourcePath) const {
    auto path = FindAsset(resourcePath, {"", ".json", ".txt"});
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Engine::RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build) {
    prefabBuilders_[path] = std::move(build);
}

GameObject* Engine::LoadPrefab(const std::string& path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end() && it->second) return it->second.get();
    auto builder = prefabBuilders_.find(path);
    if (builder == prefabBuilders_.end()) {
        Log::Warning("No resource named \"" + path + "\"");
        return nullptr;
    }
    GameObject* object = templates_->CreateObject(path);
    builder->second(*object);
    prefabs_[path] = Ref<GameObject>(object);
    return object;
}

}  // namespace engine

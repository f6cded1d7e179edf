/*
 * Runs one frame at a time and passes scene, object and asset calls on to the parts the engine
 * owns. Step writes the new clock values into time_ and the task scheduler before it runs any game
 * code, then goes through a fixed order of phases that ends with rendering, deferred deletion and
 * the roll of the input flags. Between frames, NeedsNextFrame and SecondsUntilNextTask tell the
 * surrounding loop whether and how long it may sleep. Constructing an engine makes it the current
 * one, and destroying it brings back the one before.
 */
#include "platform/engine.hpp"

#include <algorithm>

#include "platform/asset_store.hpp"
#include "platform/draw_revision.hpp"
#include "platform/lifecycle_registry.hpp"
#include "platform/object_factory.hpp"
#include "platform/scene_manager.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// Members are initialised in the order the header declares them: the registry needs tasks_, the
// scene manager needs the registry, and the object factory needs both. Reordering the declarations
// would hand out references to parts not yet made.
Engine::Engine()
    : clock_(std::make_shared<SystemClock>()),
      lifecycle_(std::make_unique<LifecycleRegistry>(tasks_)),
      scenes_(std::make_unique<SceneManager>(*lifecycle_)),
      objects_(std::make_unique<ObjectFactory>(*scenes_, *lifecycle_)),
      assets_(std::make_unique<AssetStore>()) {
    // Engines nest: with A current, making B stores A here, and destroying B makes A current
    // again. This relies on engines going in the reverse order of their making.
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Destroy every scene with its OnDestroy steps while this engine is still current.
    g_current = this;
    scenes_->DestroyAll();
    // Released by hand, ahead of the other members, so that the templates it holds are destroyed
    // while Current() still names this engine.
    assets_.reset();
    // The remaining members, frame systems included, are destroyed after this line, when the
    // current engine is already the previous one, or none.
    g_current = previous_;
}

// Needs an engine to exist; code that can run without one asks HasCurrent() first.
Engine& Engine::Current() { return *g_current; }

void Engine::SetScreen(const ScreenState& screen) {
    // Reporting the same size again costs nothing and raises no event. The new state is stored
    // before the event, so subscribers read the new size from screen().
    if (screen.width == screen_.width && screen.height == screen_.height && screen.dpiScale == screen_.dpiScale) return;
    screen_ = screen;
    DrawRevision::Bump();
    screenChanged_.Invoke();
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// Takes ownership. Systems run in the order they were added, both before and after Update.
void Engine::AddSystem(std::unique_ptr<FrameSystem> system) { systems_.push_back(std::move(system)); }

// ---------------------------------------------------------------- frame loop

void Engine::Step(float deltaSeconds) {
    // A negative delta counts as no time passed, so the real time never runs backwards.
    if (deltaSeconds < 0) deltaSeconds = 0;
    auto& t = time_;
    t.unscaledDeltaTime = deltaSeconds;
    t.deltaTime = deltaSeconds * t.timeScale;
    t.unscaledTime += deltaSeconds;
    t.time += t.deltaTime;
    ++t.frameCount;
    tasks_.scaledNow = t.time;
    tasks_.realNow = t.unscaledTime;

    // Loads progress ahead of the starts, so components that a scene brings in can start in this
    // same frame, before its updates.
    scenes_->ProgressLoads();
    lifecycle_->RunPendingStarts();

    t.inFixedStep = true;
    const float frameDelta = t.deltaTime;
    // Code in a fixed update reads the fixed step as deltaTime; the frame's own value is put back
    // after the loop.
    t.deltaTime = t.fixedDeltaTime;
    // Catches up with scaled time and carries the rest over: from 0, a frame of 0.05 s with a step
    // of 0.02 runs two steps, leaving fixedTime at 0.04 and 0.01 for later frames. The 1e-9 admits
    // a step that rounding puts just past the time. fixedDeltaTime must be above 0, or the loop
    // would not end.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        lifecycle_->RunFixedUpdates();
    }
    t.deltaTime = frameDelta;
    t.inFixedStep = false;

    // By index: a system may be installed while the systems run.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    lifecycle_->RunUpdates();
    tasks_.ResumeDue(t.time, t.unscaledTime);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
    lifecycle_->RunLateUpdates();
    // What this frame switched on starts before it is drawn, so a panel's
    // first frame shows the texts its components fill when they start.
    lifecycle_->RunPendingStarts();

    if (renderer_) renderer_->Render();

    tasks_.ResumeEndOfFrame();
    lifecycle_->FlushDestroyed();
    // Rolled last, so that all phases of the frame see the same input flags.
    input_.EndFrame();
}

bool Engine::NeedsNextFrame() const {
    if (tasks_.HasNextFrameWaiters() || scenes_->loading() || lifecycle_->hasPendingStarts() || input_.anythingHeld()) {
        return true;
    }
    return std::any_of(systems_.begin(), systems_.end(), [](const auto& system) { return system->moving(); });
}

double Engine::SecondsUntilNextTask() const {
    double best = -1;
    const double scaled = tasks_.NextScaledWake();
    // Turns scaled time into real seconds: a task due at 10 with the time at 8 and a scale of 0.5
    // is (10 - 8) / 0.5 = 4 s away. At scale 0 scaled time stands still, so such tasks are left
    // out. An overdue task gives 0, because a negative result means that nothing waits.
    if (scaled >= 0 && time_.timeScale > 0) best = std::max(0.0, (scaled - time_.time) / time_.timeScale);
    const double real = tasks_.NextRealWake();
    if (real >= 0) {
        const double wait = std::max(0.0, real - time_.unscaledTime);
        // A best of -1 means no scaled wait was found and must not win the minimum.
        best = best < 0 ? wait : std::min(best, wait);
    }
    return best;
}

// ---------------------------------------------------------------- application

void Engine::SendToCreatedComponents(const std::function<void(Component*)>& fn) {
    lifecycle_->ForEachCreated(scenes_->LiveRoots(), fn);
}

void Engine::SendPause(bool paused) {
    SendToCreatedComponents([&](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::SendFocus(bool focused) {
    SendToCreatedComponents([&](Component* c) { c->OnApplicationFocus(focused); });
}
void Engine::SendQuit() {
    SendToCreatedComponents([](Component* c) { c->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneDefinition definition) {
    scenes_->Register(name, std::move(definition));
}
bool Engine::HasSceneDefinition(const std::string& name) const { return scenes_->HasDefinition(name); }
Scene* Engine::LoadScene(const std::string& name) { return scenes_->Load(name); }
// The load advances in Step through ProgressLoads; NeedsNextFrame stays true while a scene is
// loading, so the loop does not sleep through it.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) { return scenes_->LoadAsync(name); }
std::shared_ptr<AsyncOperation> Engine::UnloadSceneAsync(const std::string& name) {
    return scenes_->UnloadAsync(name);
}
Scene* Engine::GetScene(const std::string& name) const { return scenes_->Get(name); }
Scene* Engine::activeScene() const { return scenes_->active(); }
void Engine::SetActiveScene(Scene* scene) { scenes_->SetActive(scene); }
std::vector<Scene*> Engine::scenes() const { return scenes_->all(); }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) { return objects_->Create(name, parent); }
GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    return objects_->Instantiate(original, parent, worldPositionStays);
}
void Engine::Destroy(GameObject* object) { lifecycle_->QueueDestroy(object); }
void Engine::Destroy(Component* component) { lifecycle_->QueueDestroy(component); }
GameObject* Engine::Find(const std::string& name) const { return scenes_->Find(name); }
std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const { return scenes_->FindAllWithTag(tag); }
GameObject* Engine::CreatePersistentObject(const std::string& name) { return scenes_->CreatePersistentObject(name); }
std::uint64_t Engine::structureRevision() const { return lifecycle_->structureRevision(); }

// ---------------------------------------------------------------- resources

void Engine::SetAssetsRoot(std::filesystem::path root) { assets_->SetRoot(std::move(root)); }
const std::filesystem::path& Engine::assetsRoot() const { return assets_->root(); }
std::optional<std::string> Engine::LoadText(const std::string& resourcePath) const {
    return assets_->LoadText(resourcePath);
}
std::optional<std::filesystem::path> Engine::FindAsset(const std::string& resourcePath,
                                                       const std::vector<std::string>& extensions) const {
    return assets_->Find(resourcePath, extensions);
}
void Engine::RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build) {
    assets_->RegisterPrefab(path, std::move(build));
}
GameObject* Engine::LoadPrefab(const std::string& path) { return assets_->LoadPrefab(path); }
GameObject* Engine::CreateTemplate(const std::string& name) { return assets_->CreateTemplate(name); }

}  // namespace engine

#pragma once
// The engine as game code sees it: the frame loop with its lifecycle steps,
// time, timed tasks, input, application facts, scenes and the object tree,
// resources. This header is the quick reference of what game code may call;
// the bookkeeping behind it lives in the engine's parts (scene_manager,
// lifecycle_registry, object_factory, asset_store), which only the engine
// and the object tree use.
//
// One frame (Step):
//   advance the clocks; progress scene loads; Start pending components;
//   FixedUpdate (0.02 s steps of scaled time); frame systems before Update
//   (UI pointer events); Update; resume due timed tasks; frame systems after
//   Update (tweens, animation, particles); LateUpdate; render; end-of-frame
//   tasks; deferred destruction; roll the input flags.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.hpp"
#include "platform/clock.hpp"
#include "platform/event.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/scene.hpp"
#include "platform/task_scheduler.hpp"

namespace engine {

class AssetStore;
class LifecycleRegistry;
class ObjectFactory;
class SceneManager;

// A per-frame service (tweens, UI events, animation …) run at fixed points of the frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}
    // True while the system moves something on every frame (a running tween,
    // a playing clip, live particles), so a loop must not sleep past a frame.
    virtual bool moving() const { return false; }
};

// Draws a frame; the window backend implements it, headless runs have none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render() = 0;
};

// The drawable surface in pixels (the window's, or the offscreen target's).
struct ScreenState {
    int width = 540;
    int height = 960;
    float dpiScale = 1;
};

struct TimeState {
    double time = 0;           // scaled seconds since start
    double unscaledTime = 0;   // real seconds since start (frame clock)
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

// The facade game code talks to. It runs the frame loop and the clocks and
// passes the rest to its parts: the scene manager, the lifecycle registry,
// the object factory and the asset store.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine the game code talks to (one per process; tests make their own).
    static Engine& Current();
    static bool HasCurrent();

    // --- Frame loop ---
    void Step(float deltaSeconds);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Input& input() { return input_; }
    const ScreenState& screen() const { return screen_; }
    // The window or the headless run reports its drawable surface; a real
    // change raises screenChanged (canvases refit on it).
    void SetScreen(const ScreenState& screen);
    Event<>& screenChanged() { return screenChanged_; }
    TaskScheduler& tasks() { return tasks_; }
    void AddSystem(std::unique_ptr<FrameSystem> system);
    template <class T>
    T* GetSystem() const;
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    // Seconds until a timed task is due (for sleeping); < 0 when none is waiting on time.
    double SecondsUntilNextTask() const;
    // Something needs the very next frame: a frame system is moving, a task
    // waits for the next frame, a scene is loading, a component has yet to
    // start, or a pointer button, touch or key is held. Otherwise the loop may
    // sleep until the next timed task or event; tasks waiting on a condition
    // check it on the frames that run (an event, a due task, or a change).
    bool NeedsNextFrame() const;

    // --- Clocks ---
    IClock& clock() { return *clock_; }
    void SetClock(std::shared_ptr<IClock> clock) { clock_ = std::move(clock); }
    DateTime Now() const { return clock_->Now(); }

    // --- Application ---
    Application& application() { return application_; }
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    // The game asked to quit (or the window was closed); the loop ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- Scenes ---
    void RegisterScene(const std::string& name, SceneDefinition definition);
    bool HasSceneDefinition(const std::string& name) const;
    // Builds a scene at once (all stages) and makes it live.
    Scene* LoadScene(const std::string& name);
    // Builds one stage per frame; the scene becomes live when the last stage is done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    Scene* GetScene(const std::string& name) const;
    Scene* activeScene() const;
    void SetActiveScene(Scene* scene);
    std::vector<Scene*> scenes() const;

    // --- Objects ---
    // A new object, a root of the active scene unless a parent is given.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // A deep copy of a template (with components and their settings) under parent.
    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);
    // Destroyed at the end of the frame, so loops over objects stay valid.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // The first active object with this name in any live scene.
    GameObject* Find(const std::string& name) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // An object that outlives scene loads and unloads (services running for the whole run).
    GameObject* CreatePersistentObject(const std::string& name);
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    // --- Resources ---
    void SetAssetsRoot(std::filesystem::path root);
    const std::filesystem::path& assetsRoot() const;
    // The text of the asset at a resource path ("Localizations/Localization"), trying .json and .txt.
    std::optional<std::string> LoadText(const std::string& resourcePath) const;
    std::filesystem::path AssetPath(const std::string& relative) const { return assetsRoot() / relative; }
    std::optional<std::filesystem::path> FindAsset(const std::string& resourcePath, const std::vector<std::string>& extensions) const;
    // Templates by resource path ("Coin", "Crystal"), built by code on first use; never live.
    void RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build);
    GameObject* LoadPrefab(const std::string& path);
    // An object in the template store (not live, never found by Find).
    GameObject* CreateTemplate(const std::string& name);

    // Counts changes of the object tree (creation, activation, parenting,
    // components, destruction), so frame systems can skip work when nothing moved.
    std::uint64_t structureRevision() const;

private:
    // The object tree reports its own changes to the lifecycle registry.
    friend class Component;
    friend class GameObject;
    friend class Scene;
    LifecycleRegistry& lifecycle() { return *lifecycle_; }

    void SendToCreatedComponents(const std::function<void(Component*)>& fn);

    TimeState time_;
    ScreenState screen_;
    Event<> screenChanged_;  // before systems_, so it outlives their subscriptions
    Input input_;
    TaskScheduler tasks_;
    Application application_;
    std::shared_ptr<IClock> clock_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    Renderer* renderer_ = nullptr;
    bool quitRequested_ = false;

    // Declared in the order they depend on each other; they go in reverse.
    std::unique_ptr<LifecycleRegistry> lifecycle_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<ObjectFactory> objects_;
    std::unique_ptr<AssetStore> assets_;
    Engine* previous_ = nullptr;
};

template <class T>
T* Engine::GetSystem() const {
    for (const auto& s : systems_) {
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> out;
    for (Scene* scene : scenes()) {
        if (!scene->live()) continue;
        for (const auto& root : scene->roots()) {
            auto found = root->GetComponentsInChildren<T>(false);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}

template <class T>
T* Engine::FindObjectOfType() const {
    auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

// Shorthands for game code, on the current engine.
namespace Time {
inline float deltaTime() { return Engine::Current().time().deltaTime; }
inline float unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
inline double time() { return Engine::Current().time().time; }
inline double unscaledTime() { return Engine::Current().time().unscaledTime; }
inline float timeScale() { return Engine::Current().time().timeScale; }
inline void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
inline float fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
inline long frameCount() { return Engine::Current().time().frameCount; }
inline void SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }
}  // namespace Time

inline Input& GetInput() { return Engine::Current().input(); }

}  // namespace engine

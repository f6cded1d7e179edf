#pragma once
// The headless runner every test builds on: an engine with a manual clock, a
// temporary data folder with its own store, frame stepping with a fixed frame
// time, pointer and key injection, and log capture.

#include <memory>
#include <string>
#include <vector>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "platform/engine.hpp"

namespace testing_support {

class TestWorld {
public:
    // Opens a store in the temporary folder and installs the engine's frame
    // systems (UI, tweens, animation, particles), unless told not to.
    explicit TestWorld(bool openStore = true, bool installSystems = true);
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    ~TestWorld();

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return *clock_; }
    engine::Input& input() { return engine_->input(); }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    float frameTime = 1.0f / 60.0f;
    // Runs n frames of frameTime each (the clock's wall time moves along).
    void RunFrames(int n);
    // Runs frames until this much game time has passed.
    void Advance(double seconds);
    void Step(float dt);

    // Pointer at a screen point (origin bottom left) or at the centre of a UI element.
    void PointerDown(engine::Vec2 screen);
    void PointerUp(engine::Vec2 screen);
    void Click(engine::Vec2 screen);
    void Click(engine::GameObject* uiObject);
    engine::Vec2 CenterOf(engine::GameObject* uiObject) const;
    void PressKey(engine::Key key);

    // Reopens the store from its file, as a restart after a crash would.
    void ReopenStore();

    // Every log line since the world was made.
    const std::vector<std::pair<engine::LogLevel, std::string>>& logs() const { return log_.lines; }
    bool LogContains(const std::string& text) const { return log_.Contains(text); }
    int CountLogs(engine::LogLevel level) const { return static_cast<int>(log_.Count(level)); }
    std::filesystem::path storePath() const { return dir_.path() / "prefs.sqlite"; }

private:
    LogCapture log_;
    TempDir dir_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
    bool storeOpen_ = false;
};

}  // namespace testing_support

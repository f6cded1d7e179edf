#include "window_loop.hpp"

#include <algorithm>

#include "game_setup.hpp"
#include "platform/log.hpp"
#include "platform/settings_file.hpp"
#include "platform/window_placement.hpp"
#include "platform/notifications/systemd_reminders.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/sdl/window_backend.hpp"
#include "render_settings.hpp"

namespace app {
namespace {

using engine::sdl::FramePacer;

// While nothing is due the loop still wakes this often, so the game's clocks keep moving.
constexpr double kLongestIdleSleep = 1.0;

bool QuitAfterReached(const engine::Engine& engine, const Options& options) {
    return options.quitAfter && engine.time().unscaledTime >= *options.quitAfter;
}

// Nothing moves and nothing needs the next frame: sleep until a timed task is due or an event comes.
void SleepUntilDue(engine::Engine& engine, engine::sdl::WindowBackend& backend) {
    const double due = engine.SecondsUntilNextTask();
    backend.WaitForEvents(due < 0 ? kLongestIdleSleep : std::min(due, kLongestIdleSleep));
}

}  // namespace

// Every pass runs one frame of the game. A frame is drawn and presented only
// when something visible changed (the renderer knows), and only while the
// window can be seen. After a presented frame, or while something needs the
// very next frame (a tween, an animation, particles, a held button), the next
// one comes at the frame rate; otherwise the loop sleeps until a timed task is
// due or an event arrives, as it does while minimised.
int RunWindowed(const Options& options) {
    engine::Engine engine;
    if (!PrepareRun(engine, options)) return 1;
    const engine::SettingsFile settings(engine.application().persistentDataPath() / engine::SettingsFile::kFileName);
    engine::sdl::BackendOptions backendOptions;
    backendOptions.placement = engine::LoadWindowPlacement(settings);
    backendOptions.antialiasing = AntialiasingSamples(options, engine.application().persistentDataPath());
    backendOptions.drawOnChange = true;
    auto backend = engine::sdl::WindowBackend::Start(engine, backendOptions);
    if (!backend) {
        engine::Log::Error("No window could be opened; --headless runs the game without one");
        FinishRun(engine);
        return 1;
    }
    // A player at a desktop gets the reminders from the session's timers, shown while the game is closed.
    engine::Notifications::SetService(std::make_shared<engine::SystemdReminders>(engine::SystemdReminders::Setup{
        engine.application().identifier, engine.application().productName,
        engine.AssetPath("notifications").string()}));
    StartFirstScene(engine, options);
    FramePacer pacer;
    bool shown = false;
    while (!engine.quitRequested()) {
        backend->PumpEvents();
        if (engine.quitRequested()) break;
        const bool visible = backend->visible();
        engine.SetRenderer(visible ? &backend->renderer() : nullptr);
        engine.Step(pacer.BeginFrame(FramePacer::Clock::now()));
        const bool presented = visible && backend->PresentIfDrawn();
        if (presented && !shown) {
            engine::Log::Info("Window: first frame shown");
            shown = true;
        }
        if (QuitAfterReached(engine, options)) break;
        if (visible && (presented || engine.NeedsNextFrame())) {
            pacer.SleepUntilNext(engine.time().targetFrameRate);
        } else {
            SleepUntilDue(engine, *backend);
        }
    }
    engine::SaveWindowPlacement(settings, backend->placement());
    FinishRun(engine);
    return 0;
}

int RunScreenshot(const Options& options) {
    engine::Engine engine;
    if (!PrepareRun(engine, options)) return 1;
    engine::sdl::BackendOptions backendOptions;
    backendOptions.offscreen = true;
    backendOptions.sound = false;
    backendOptions.antialiasing = AntialiasingSamples(options, engine.application().persistentDataPath());
    auto backend = engine::sdl::WindowBackend::Start(engine, backendOptions);
    if (!backend) {
        engine::Log::Warning("No offscreen surface; trying a hidden window instead");
        backendOptions.offscreen = false;
        backendOptions.window.visible = false;
        backend = engine::sdl::WindowBackend::Start(engine, backendOptions);
    }
    if (!backend) {
        engine::Log::Error("Nothing to draw the screenshot with");
        FinishRun(engine);
        return 1;
    }
    StartFirstScene(engine, options);
    const float frameTime = static_cast<float>(options.frameTime);
    engine.SetRenderer(nullptr);
    while (!engine.quitRequested() && engine.time().unscaledTime + frameTime < options.screenshotAfter - 1e-9) {
        engine.Step(frameTime);
    }
    engine.SetRenderer(&backend->renderer());
    engine.Step(frameTime);
    const bool written = engine::sdl::SavePng(backend->Capture(), options.screenshot);
    if (written) engine::Log::Info("Screenshot written to " + options.screenshot);
    engine.RequestQuit();
    FinishRun(engine);
    return written ? 0 : 1;
}

}  // namespace app

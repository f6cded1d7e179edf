/*
 * Feeds hand-made SDL events to the lifecycle object and checks what reaches the game. A component
 * in the engine appends each pause and focus callback to the fixture's list, so tests can compare
 * the calls and their order, while quitting is read from the engine. The events go straight to
 * Handle, so no window is opened.
 */
#include "platform/sdl/window_lifecycle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Recorder : public engine::Behaviour<Recorder> {
public:
    // Must be set before the first callback, as neither callback checks it for null.
    std::vector<std::string>* calls = nullptr;
    void OnApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls->push_back(focused ? "focus" : "blur"); }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

class WindowLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.CreateObject("Game")->AddComponent<Recorder>()->calls = &calls;
        // One step runs before the first event, so events meet an engine that is already running
        // with its recorder in place.
        engine.Step(0.016f);
    }
    engine::Engine engine;
    engine::sdl::WindowLifecycle lifecycle;
    std::vector<std::string> calls;
};

TEST_F(WindowLifecycleTest, MinimiseAndRestoreReachTheGameAsPauseOnce) {
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), engine);
    EXPECT_FALSE(lifecycle.visible());
    // Hidden follows minimised, and exposed follows restored. Each pair has to give one callback,
    // which the exact list at the end proves.
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN), engine);
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED), engine);
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_EXPOSED), engine);
    EXPECT_TRUE(lifecycle.visible());
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(WindowLifecycleTest, FocusChangesReachTheGame) {
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), engine);
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), engine);
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "focus"}));
}

TEST_F(WindowLifecycleTest, ClosingTheWindowAsksToQuit) {
    EXPECT_TRUE(lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), engine));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowLifecycleTest, QuitEventAsksToQuitAndOtherEventsAreNotTaken) {
    SDL_Event other{};
    other.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(lifecycle.Handle(other, engine));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    lifecycle.Handle(quit, engine);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace

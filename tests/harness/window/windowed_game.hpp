#pragma once
// The real program in a private X server, for the tests that play it through
// its window as a player would. The game runs on a data folder of its own,
// its window is found by its title, input goes through xdotool, and every
// wait is on state (a log line, a saved value, pixels of the window) with a
// deadline, so a loaded machine only makes the test slower. Whatever is still
// running when the object goes (the game) is killed.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "harness/window/x_session.hpp"
#include "harness/xvfb_display.hpp"
#include "platform/prefs/prefs_value.hpp"

namespace app_testing {

class WindowedGame {
public:
    // The game on `display`, without sound and with two render threads, and `environment` over that.
    explicit WindowedGame(const XvfbDisplay& display, const EnvironmentChanges& environment = {});
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Starts the program with the extra arguments and waits for its first
    // frame and its window. The log of an earlier run is removed first, so
    // waits see this run's lines only.
    ::testing::AssertionResult Start(const std::vector<std::string>& arguments = {});
    // Waits until the loader has gone and the painting screen shows its buttons.
    ::testing::AssertionResult WaitForPaintingScreen(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    ::testing::AssertionResult WaitForLog(const std::string& text,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // Waits until the window shows the colour at the point (see XSession::WaitForPixels).
    ::testing::AssertionResult WaitForColour(const std::string& shot, Point at, Rgba colour,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    bool WaitForPixels(const std::string& shot, const std::vector<Point>& points,
                       const std::function<bool(const std::vector<Rgba>&)>& test,
                       std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // Polls what the running game has saved until the test passes (nothing while the key is not saved yet).
    ::testing::AssertionResult WaitForStored(const std::string& key,
                                             const std::function<bool(const engine::PrefsValue&)>& test,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;

    // A press and release at a point of the window, in one xdotool call.
    ::testing::AssertionResult Click(Point at) const;
    ::testing::AssertionResult Key(const std::string& key) const;
    ::testing::AssertionResult XDo(const std::vector<std::string>& arguments) const;
    // The window as it is now, kept in the artifacts folder under `name`.
    std::optional<engine::sdl::RgbaImage> Shot(const std::string& name) const;

    void Signal(int signal) const;
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    // Waits for the program to end: status 0, through the normal quit path.
    ::testing::AssertionResult Stopped(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // A terminate signal, then Stopped().
    ::testing::AssertionResult Quit();

    const std::filesystem::path& dir() const { return dir_.path(); }
    std::filesystem::path data() const { return dir_ / "data"; }
    std::filesystem::path log() const { return data() / "brushwork.log"; }
    const XSession& x() const { return x_; }
    const WindowPlace& window() const { return window_; }

private:
    // What the program wrote, for the message of a failed wait.
    std::string Output() const;

    testing_support::TempDir dir_;
    XSession x_;
    std::unique_ptr<ChildProcess> game_;
    WindowPlace window_;
};

}  // namespace app_testing

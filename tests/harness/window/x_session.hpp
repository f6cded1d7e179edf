#pragma once
// Driving the real program's window in a test X server: finding the window
// and its geometry, sending xdotool commands, grabbing the screen, and
// waiting on what the window shows (a loaded machine draws late, so every
// look at the screen is a poll with a deadline, never a fixed sleep).

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/child_process.hpp"
#include "platform/sdl/rgba_image.hpp"

namespace app_testing {

// A point of the window, in its own pixels from its top left corner.
struct Point {
    int x, y;
};

using Rgba = std::array<std::uint8_t, 4>;

struct WindowPlace {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
    bool found() const { return !id.empty(); }
};

// True when each channel is within `tolerance` of the colour (alpha aside).
bool CloseTo(const Rgba& pixel, const Rgba& colour, int tolerance = 8);

class XSession {
public:
    explicit XSession(EnvironmentChanges environment) : environment_(std::move(environment)) {}
    const EnvironmentChanges& environment() const { return environment_; }

    // The window named exactly `title` (empty id when there is none within a few seconds).
    WindowPlace FindWindow(const std::string& title = "Brushwork") const;
    // Where that window is now.
    WindowPlace Geometry(const std::string& id) const;
    // Polls until the window has the size; false after the timeout.
    bool WaitForSize(const std::string& id, int width, int height,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Runs xdotool with the arguments; false (the output in `output`) when it fails.
    bool XDo(const std::vector<std::string>& arguments, std::string* output = nullptr) const;
    // The whole screen, also kept in the artifacts folder under `name`.
    std::optional<engine::sdl::RgbaImage> GrabScreen(const std::string& name) const;
    // The inside of one window (its own pixel coordinates, whatever frame a window manager put around it).
    std::optional<engine::sdl::RgbaImage> GrabWindow(const std::string& id, const std::string& name) const;
    // Grabs the window until the pixels at the points pass the test on two
    // grabs in a row (so a fade or a slide passing by does not count); the
    // last grab is kept as `shot` in the artifacts. False after the timeout.
    bool WaitForPixels(const std::string& id, const std::string& shot, const std::vector<Point>& points,
                       const std::function<bool(const std::vector<Rgba>&)>& test,
                       std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;

private:
    EnvironmentChanges environment_;
};

}  // namespace app_testing

#pragma once
// Driving the real program's window in a test X server: finding the window
// and its geometry, sending xdotool commands, grabbing the screen.

#include <optional>
#include <string>
#include <vector>

#include "harness/child_process.hpp"
#include "platform/sdl/rgba_image.hpp"

namespace app_testing {

struct WindowPlace {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
};

class XSession {
public:
    explicit XSession(EnvironmentChanges environment) : environment_(std::move(environment)) {}
    const EnvironmentChanges& environment() const { return environment_; }

    // The window named exactly `title` (empty id when there is none within a few seconds).
    WindowPlace FindWindow(const std::string& title = "Brushwork") const;
    // Where that window is now.
    WindowPlace Geometry(const std::string& id) const;
    // Runs xdotool with the arguments; false (the output in `output`) when it fails.
    bool XDo(const std::vector<std::string>& arguments, std::string* output = nullptr) const;
    // The whole screen, also kept in the artifacts folder under `name`.
    std::optional<engine::sdl::RgbaImage> GrabScreen(const std::string& name) const;
    // The inside of one window (its own pixel coordinates, whatever frame a window manager put around it).
    std::optional<engine::sdl::RgbaImage> GrabWindow(const std::string& id, const std::string& name) const;

private:
    EnvironmentChanges environment_;
};

}  // namespace app_testing

#pragma once
// What a window is opened with, and surface sizes in pixels.

#include <optional>
#include <string>

namespace engine::sdl {

struct WindowSettings {
    std::string title = "Brushwork";
    int width = 540;  // logical size (portrait 9:16)
    int height = 960;
    // The smallest logical size the player can drag the window to.
    int minWidth = 360;
    int minHeight = 640;
    bool visible = true;
    bool resizable = true;
    // Of the whole window; the game multisamples only its 3-D view (BackendOptions::antialiasing).
    int msaaSamples = 0;
    // Where the window goes (desktop points); centred when not given.
    std::optional<int> x, y;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

}  // namespace engine::sdl

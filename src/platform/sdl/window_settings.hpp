#pragma once
// What a window is opened with, and surface sizes in pixels.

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
    int msaaSamples = 4;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

}  // namespace engine::sdl

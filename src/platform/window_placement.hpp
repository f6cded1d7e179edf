#pragma once
// Where the game's window is: position and size in desktop points, and
// whether it fills the screen. Kept in the settings file between runs, and
// brought back onto a display that is there now (a monitor may have gone).

#include <optional>
#include <vector>

#include "platform/settings_file.hpp"

namespace engine {

struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

struct WindowPlacement {
    DesktopRect rect;  // the window as it is when not fullscreen
    bool fullscreen = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

inline constexpr const char* kWindowSection = "window";
inline constexpr int kSmallestWindowSide = 200;

// Nothing when the file holds no usable placement.
std::optional<WindowPlacement> LoadWindowPlacement(const SettingsFile& settings);
bool SaveWindowPlacement(const SettingsFile& settings, const WindowPlacement& placement);

// The placement moved (and shrunk when needed) to lie inside the usable area
// of the display it overlaps most, or of the first display when it overlaps
// none. Unchanged with no displays.
WindowPlacement ClampToDisplays(WindowPlacement placement, const std::vector<DesktopRect>& displays);

}  // namespace engine

/*
 * Reads and writes the window's rectangle and fullscreen flag as one settings section, and fits a
 * rectangle onto the displays it is given. Loading gives up on the whole placement when one of the
 * four numbers is unusable, while a bad fullscreen flag just leaves it windowed. Loading does not
 * look at the displays, so a loaded rectangle may lie outside them until it goes through
 * ClampToDisplays.
 */
#include "platform/window_placement.hpp"

#include <algorithm>

namespace engine {
namespace {

// Shared area of two rectangles; those that only touch give 0. The sides are tested separately
// because two negative ones would multiply to a positive area.
long long Overlap(const DesktopRect& a, const DesktopRect& b) {
    const long long width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

std::optional<int> Integer(const nlohmann::json& section, const char* name) {
    const auto found = section.find(name);
    if (found == section.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<long long>();
    // Checked before narrowing to int; the bound also keeps later sums such as x + width far from
    // overflow.
    if (value < -100000 || value > 100000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const SettingsFile& settings) {
    const nlohmann::json section = settings.Section(kWindowSection);
    if (!section.is_object()) return std::nullopt;
    const auto x = Integer(section, "x"), y = Integer(section, "y");
    const auto width = Integer(section, "width"), height = Integer(section, "height");
    if (!x || !y || !width || !height || *width < kSmallestWindowSide || *height < kSmallestWindowSide) {
        return std::nullopt;
    }
    WindowPlacement placement{{*x, *y, *width, *height}, false};
    if (const auto fullscreen = section.find("fullscreen"); fullscreen != section.end() && fullscreen->is_boolean()) {
        placement.fullscreen = fullscreen->get<bool>();
    }
    return placement;
}

bool SaveWindowPlacement(const SettingsFile& settings, const WindowPlacement& placement) {
    const DesktopRect& r = placement.rect;
    return settings.SetSection(kWindowSection, {{"x", r.x},
                                                {"y", r.y},
                                                {"width", r.width},
                                                {"height", r.height},
                                                {"fullscreen", placement.fullscreen}});
}

WindowPlacement ClampToDisplays(WindowPlacement placement, const std::vector<DesktopRect>& displays) {
    if (displays.empty()) return placement;
    const DesktopRect* best = &displays.front();
    long long bestOverlap = 0;
    for (const DesktopRect& display : displays) {
        const long long overlap = Overlap(placement.rect, display);
        // Strictly greater, so the earlier display wins a tie and the first one stays when nothing
        // overlaps.
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &display;
        }
    }
    DesktopRect& r = placement.rect;
    // Shrinking comes first so that the upper bound of each clamp cannot fall below its lower one.
    // On a display 1920 wide at x 0, a window 800 wide at x 1500 moves to 1120.
    r.width = std::min(r.width, best->width);
    r.height = std::min(r.height, best->height);
    r.x = std::clamp(r.x, best->x, best->x + best->width - r.width);
    r.y = std::clamp(r.y, best->y, best->y + best->height - r.height);
    return placement;
}

}  // namespace engine

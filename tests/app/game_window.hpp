#pragma once
// The game's window on a test's X server: found by its title, clicked at
// points of the 540 × 960 game, and grabbed as the screen shows it.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "harness/child_process.hpp"

namespace app_testing {

struct Point {
    int x, y;
};

class GameWindow {
public:
    // Waits for the window; empty id when there is none.
    static GameWindow Find(const EnvironmentChanges& environment);

    bool found() const { return !id_.empty(); }
    Point origin() const { return origin_; }
    // A click at a point of the game; waits a moment for the frames that follow.
    bool Click(Point at, std::chrono::milliseconds settle = std::chrono::milliseconds(150)) const;
    // Saves the whole screen under the artifacts folder and returns the colour at a point of the game.
    std::array<std::uint8_t, 4> Grab(const std::string& name, Point at) const;

private:
    EnvironmentChanges environment_;
    std::string id_;
    Point origin_{0, 0};
};

}  // namespace app_testing

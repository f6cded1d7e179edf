/*
 * Drives the game from outside by running command-line tools on the X display named in the
 * environment. Find has to come first: it keeps the environment, the window's id and its place on
 * the screen, which clicking and grabbing rely on. Clicks go to xdotool relative to the window,
 * while a grab photographs the whole screen and so adds the window's origin to the point it reads.
 */
#include "game_window.hpp"

#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/sdl/png_file.hpp"

namespace app_testing {

using namespace std::chrono_literals;

GameWindow GameWindow::Find(const EnvironmentChanges& environment) {
    GameWindow window;
    window.environment_ = environment;
    const auto search = RunCommand({"/usr/bin/xdotool", "search", "--sync", "--name", "^Brushwork$"}, environment, 10s);
    // Takes the first word, so the first id if several windows match; no output leaves the id
    // empty and found() false.
    std::istringstream(search.output) >> window.id_;
    if (window.id_.empty()) return window;
    const auto geometry = RunCommand({"/usr/bin/xdotool", "getwindowgeometry", "--shell", window.id_}, environment, 5s);
    std::istringstream lines(geometry.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("X=", 0) == 0) window.origin_.x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0) window.origin_.y = std::stoi(line.substr(2));
    }
    return window;
}

bool GameWindow::Click(Point at, std::chrono::milliseconds settle) const {
    const auto result = RunCommand(
        {"/usr/bin/xdotool", "mousemove", "--window", id_, std::to_string(at.x), std::to_string(at.y), "click", "1"},
        environment_, 5s);
    std::this_thread::sleep_for(settle);
    return result.status == 0;
}

std::array<std::uint8_t, 4> GameWindow::Grab(const std::string& name, Point at) const {
    std::filesystem::create_directories(BRUSHWORK_ARTIFACTS_DIR);
    const auto file = std::filesystem::path(BRUSHWORK_ARTIFACTS_DIR) / name;
    // A failed grab or an unreadable picture gives four zeros instead of a colour.
    if (RunCommand({"/usr/bin/import", "-window", "root", file.string()}, environment_, 15s).status != 0) return {};
    const auto image = engine::sdl::LoadPng(file);
    if (!image) return {};
    return image->At(origin_.x + at.x, origin_.y + at.y);
}

}  // namespace app_testing

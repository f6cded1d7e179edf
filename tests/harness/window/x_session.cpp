/*
 * Finds, measures, drives and photographs windows by running xdotool and import as child processes
 * in the session's environment, each with a time limit. FindWindow yields the window id as text,
 * and the other calls pass it back to the tools. A wait repeats whole tool runs through WaitUntil,
 * so one poll can take far longer than the pause between polls. Screen grabs pass through a PNG in
 * the artifacts folder, which is then loaded for the pixel tests.
 */
#include "harness/window/x_session.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/sdl/png_file.hpp"

namespace app_testing {

using namespace std::chrono_literals;

bool CloseTo(const Rgba& pixel, const Rgba& colour, int tolerance) {
    for (int channel = 0; channel < 3; ++channel) {
        // The limit itself still passes: with tolerance 8, a red of 250 matches 242 and 251 does
        // not.
        if (std::abs(int(pixel[channel]) - int(colour[channel])) > tolerance) return false;
    }
    return true;
}

WindowPlace XSession::FindWindow(const std::string& title) const {
    // The anchors demand the whole title, but it is still read as a regular expression, so a dot
    // in it matches any character. With --sync xdotool waits for a match, and the 10 second limit
    // ends that wait.
    const auto search = RunCommand({"/usr/bin/xdotool", "search", "--sync", "--name", "^" + title + "$"}, environment_, 10s);
    std::string id;
    // Takes the first word only, so the first id counts when several windows match.
    std::istringstream(search.output) >> id;
    return id.empty() ? WindowPlace{} : Geometry(id);
}

WindowPlace XSession::Geometry(const std::string& id) const {
    // The id is set before the query, so found() does not tell whether the geometry could be read;
    // a field that no line names stays 0.
    WindowPlace place{id};
    const auto geometry = RunCommand({"/usr/bin/xdotool", "getwindowgeometry", "--shell", id}, environment_, 5s);
    std::istringstream lines(geometry.output);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find('=');
        if (at == std::string::npos) continue;
        const std::string name = line.substr(0, at);
        int* field = name == "X" ? &place.x : name == "Y" ? &place.y : name == "WIDTH" ? &place.width
                   : name == "HEIGHT" ? &place.height : nullptr;
        // For WIDTH=800 the sign is at 5, so the number starts at 6. Names other than the four
        // above are skipped.
        if (field) *field = std::stoi(line.substr(at + 1));
    }
    return place;
}

bool XSession::WaitForSize(const std::string& id, int width, int height, std::chrono::milliseconds timeout) const {
    return WaitUntil(
        [&] {
            const WindowPlace now = Geometry(id);
            return now.width == width && now.height == height;
        },
        timeout, 100ms);
}

bool XSession::XDo(const std::vector<std::string>& arguments, std::string* output) const {
    std::vector<std::string> command{"/usr/bin/xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto result = RunCommand(command, environment_, 20s);
    // Filled after success as well, so callers can read what a query printed.
    if (output) *output = result.output;
    return result.status == 0;
}

namespace {

// Each test keeps its grabs in a folder of its own: tests that run side by
// side would otherwise write and read one another's files half-written.
std::filesystem::path ArtifactPath(const std::string& name) {
    std::filesystem::path folder = BRUSHWORK_ARTIFACTS_DIR;
    // Outside a running test there is no test info, and the file goes straight into the artifacts
    // folder.
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        folder /= std::string(test->test_suite_name()) + "." + test->name();
    }
    std::filesystem::create_directories(folder);
    return folder / name;
}

}  // namespace

std::optional<engine::sdl::RgbaImage> XSession::GrabScreen(const std::string& name) const {
    // For import, "root" names the whole screen.
    return GrabWindow("root", name);
}

std::optional<engine::sdl::RgbaImage> XSession::GrabWindow(const std::string& id, const std::string& name) const {
    const auto file = ArtifactPath(name);
    // A grab that timed out has status -1 and is refused like a failed one, so an older file of
    // the same name is not loaded in its place.
    if (RunCommand({"/usr/bin/import", "-window", id, file.string()}, environment_, 15s).status != 0) return std::nullopt;
    return engine::sdl::LoadPng(file);
}

bool XSession::WaitForPixels(const std::string& id, const std::string& shot, const std::vector<Point>& points,
                             const std::function<bool(const std::vector<Rgba>&)>& test,
                             std::chrono::milliseconds timeout) const {
    // Lives outside the lambda because the count must last from one poll to the next.
    int passedInARow = 0;
    return WaitUntil(
        [&] {
            const auto image = GrabWindow(id, shot);
            std::vector<Rgba> pixels;
            for (const Point& p : points) {
                // A failed grab or a point outside the image leaves pixels shorter than points,
                // and the size check below then counts the poll as a miss.
                if (!image || p.x < 0 || p.y < 0 || p.x >= image->width || p.y >= image->height) break;
                pixels.push_back(image->At(p.x, p.y));
            }
            // One miss starts the count again: pass, miss, pass, pass counts 1, 0, 1, 2 and ends
            // on the fourth grab.
            passedInARow = pixels.size() == points.size() && test(pixels) ? passedInARow + 1 : 0;
            return passedInARow >= 2;
        },
        timeout, 50ms);
}

}  // namespace app_testing

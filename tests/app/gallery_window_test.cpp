// The real game in a real X server: the gallery button opens the room in
// front of the current picture, two drags along the wall bring the camera to
// the first picture, and a tap on its frame makes it the current level and
// returns to the painting screen.

#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "game_window.hpp"
#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "harness/xvfb_display.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::Point;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

// Places in the 540 × 960 game.
constexpr Point kGalleryButton{130, 436};
constexpr Point kFrame{270, 310};
// A drag of 300 pixels is 300 / 540 × 40 ≈ 22 units: one picture along the wall (21).
constexpr int kDragFromX = 100, kDragToX = 400, kDragY = 450;

// A drag to the right, slow enough for a loaded machine's frames to see the
// press, every step and the release apart.
int DragRight(const app_testing::GameWindow& window, const app_testing::EnvironmentChanges& environment) {
    const Point origin = window.origin();
    auto at = [&](int x) {
        return std::vector<std::string>{"mousemove", std::to_string(origin.x + x), std::to_string(origin.y + kDragY)};
    };
    std::vector<std::string> command{"/usr/bin/xdotool"};
    auto add = [&](const std::vector<std::string>& parts) { command.insert(command.end(), parts.begin(), parts.end()); };
    add(at(kDragFromX));
    add({"mousedown", "1", "sleep", "0.3"});
    for (int x = kDragFromX + 30; x <= kDragToX; x += 30) {
        add(at(x));
        add({"sleep", "0.1"});
    }
    add({"sleep", "0.3", "mouseup", "1"});
    return RunCommand(command, environment, 10s).status;
}

TEST(GalleryWindowTest, TappingTheFirstFrameAfterDraggingAlongTheWallOpensTheFirstPicture) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "data");
    engine::PrefsStore::Open(dir / "data" / "prefs.sqlite");
    engine::PrefsStore::SetInt("CurrentLevel", 2);
    ASSERT_TRUE(engine::PrefsStore::Save());
    engine::PrefsStore::Close();

    std::string error;
    auto display = app_testing::XvfbDisplay::Start(error);
    ASSERT_NE(display, nullptr) << error;
    const app_testing::EnvironmentChanges environment = {
        {"DISPLAY", display->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
    const auto log = dir / "data" / "brushwork.log";
    auto game = ChildProcess::Start({BRUSHWORK_BINARY, "--data-dir", (dir / "data").string()}, environment,
                                    dir / "output.txt");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(WaitForText(log, "Window: first frame shown", 20s)) << app_testing::ReadFile(dir / "output.txt");
    std::this_thread::sleep_for(3s);  // the loader closes

    const auto window = app_testing::GameWindow::Find(environment);
    ASSERT_TRUE(window.found());
    ASSERT_TRUE(window.Click(kGalleryButton, 800ms));
    window.Grab("gallery_open_at_picture_2.png", kFrame);
    for (int picture = 2; picture > 0; --picture) {
        ASSERT_EQ(DragRight(window, environment), 0);
        std::this_thread::sleep_for(1500ms);  // the camera settles on the nearest picture
    }
    window.Grab("gallery_at_picture_0.png", kFrame);
    ASSERT_TRUE(window.Click(kFrame, 800ms));
    window.Grab("gallery_closed_on_picture_0.png", kFrame);

    game->Signal(SIGTERM);
    ASSERT_TRUE(game->WaitForExit(10s));
    engine::PrefsStore::Open(dir / "data" / "prefs.sqlite");
    const int level = engine::PrefsStore::GetInt("CurrentLevel", -1);
    engine::PrefsStore::Close();
    EXPECT_EQ(level, 0) << "the tap on the first frame made its picture current";
    EXPECT_TRUE(WaitForText(log, "Brushwork stopped", 1s));
}

}  // namespace

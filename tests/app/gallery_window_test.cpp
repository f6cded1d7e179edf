// The real game in a real X server: the gallery button opens the room in
// front of the current picture, two drags along the wall bring the camera to
// the first picture, and a tap on its frame makes it the current level and
// returns to the painting screen.

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <thread>

#include "child_process.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/sdl/png_file.hpp"
#include "xvfb_display.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

// Places in the 540 × 960 window.
constexpr int kGalleryButtonX = 130, kGalleryButtonY = 436;
constexpr int kFrameX = 270, kFrameY = 310;
// A drag of 300 pixels is 300 / 540 × 40 ≈ 22 units: one picture along the wall (21).
constexpr int kDragFromX = 100, kDragToX = 400, kDragY = 450;

class GalleryWindow {
public:
    explicit GalleryWindow(const app_testing::EnvironmentChanges& environment) : environment_(environment) {}

    bool Find() {
        const auto search = RunCommand({"/usr/bin/xdotool", "search", "--sync", "--name", "^Brushwork$"}, environment_, 10s);
        std::istringstream(search.output) >> id_;
        return !id_.empty();
    }
    int XDo(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "/usr/bin/xdotool");
        return RunCommand(arguments, environment_, 10s).status;
    }
    int Click(int x, int y) {
        return XDo({"mousemove", "--window", id_, std::to_string(x), std::to_string(y), "click", "1"});
    }
    // A drag to the right, slow enough for a loaded machine's frames to see
    // the press, every step and the release apart.
    int DragRight() {
        std::vector<std::string> moves{"mousemove", "--window", id_, std::to_string(kDragFromX), std::to_string(kDragY),
                                       "mousedown", "1", "sleep", "0.3"};
        for (int x = kDragFromX + 30; x <= kDragToX; x += 30) {
            for (const std::string& part : {std::string("mousemove"), std::string("--window"), id_, std::to_string(x),
                                            std::to_string(kDragY), std::string("sleep"), std::string("0.1")}) {
                moves.push_back(part);
            }
        }
        moves.insert(moves.end(), {"sleep", "0.3", "mouseup", "1"});
        return XDo(moves);
    }
    void Grab(const std::string& name) {
        std::filesystem::create_directories(BRUSHWORK_ARTIFACTS_DIR);
        RunCommand({"/usr/bin/import", "-window", "root", (std::filesystem::path(BRUSHWORK_ARTIFACTS_DIR) / name).string()},
                   environment_, 15s);
    }

private:
    app_testing::EnvironmentChanges environment_;
    std::string id_;
};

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

    GalleryWindow window(environment);
    ASSERT_TRUE(window.Find());
    ASSERT_EQ(window.Click(kGalleryButtonX, kGalleryButtonY), 0);
    std::this_thread::sleep_for(800ms);
    window.Grab("gallery_open_at_picture_2.png");
    for (int picture = 2; picture > 0; --picture) {
        ASSERT_EQ(window.DragRight(), 0);
        std::this_thread::sleep_for(1500ms);  // the camera settles on the nearest picture
    }
    window.Grab("gallery_at_picture_0.png");
    ASSERT_EQ(window.Click(kFrameX, kFrameY), 0);
    std::this_thread::sleep_for(800ms);
    window.Grab("gallery_closed_on_picture_0.png");

    game->Signal(SIGTERM);
    ASSERT_TRUE(game->WaitForExit(10s));
    engine::PrefsStore::Open(dir / "data" / "prefs.sqlite");
    const int level = engine::PrefsStore::GetInt("CurrentLevel", -1);
    engine::PrefsStore::Close();
    EXPECT_EQ(level, 0) << "the tap on the first frame made its picture current";
    EXPECT_TRUE(WaitForText(log, "Brushwork stopped", 1s));
}

}  // namespace

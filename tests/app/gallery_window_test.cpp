// The real game in a real X server: the gallery button opens the room in
// front of the current picture, two drags along the wall bring the camera to
// the first picture, and a tap on its frame makes it the current level and
// returns to the painting screen.

#include <gtest/gtest.h>

#include "harness/window/windowed_game.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace {

using app_testing::Point;
using app_testing::Rgba;
using namespace std::chrono_literals;

// Places in the 540 × 960 game.
constexpr Point kGalleryButton{136, 450};
constexpr Point kFrame{270, 310};
constexpr Point kBackButton{100, 262};  // below its caption
constexpr Rgba kBackInk{24, 47, 61, 255};
// A drag of 300 pixels is 300 / 540 × 40 ≈ 22 units: one picture along the wall (21).
constexpr int kDragFromX = 100, kDragToX = 400, kDragY = 450;
// Points of the wall round the frame in the middle: still once the camera has settled.
const std::vector<Point> kWall = {{170, 310}, {270, 200}, {270, 310}, {370, 310}, {270, 420}};

// A drag to the right, slow enough for a loaded machine's frames to see the
// press, every step and the release apart.
std::vector<std::string> DragRight(const std::string& window) {
    auto at = [&](int x) {
        return std::vector<std::string>{"mousemove", "--window", window, std::to_string(x), std::to_string(kDragY)};
    };
    std::vector<std::string> command;
    auto add = [&](const std::vector<std::string>& parts) { command.insert(command.end(), parts.begin(), parts.end()); };
    add(at(kDragFromX));
    add({"mousedown", "1", "sleep", "0.3"});
    for (int x = kDragFromX + 30; x <= kDragToX; x += 30) {
        add(at(x));
        add({"sleep", "0.1"});
    }
    add({"sleep", "0.3", "mouseup", "1"});
    return command;
}

// Waits until the wall round the middle frame shows the same on three grabs in a row.
bool WaitForTheCameraToSettle(const app_testing::WindowedGame& game, const std::string& shot) {
    std::vector<Rgba> last;
    return game.WaitForPixels(shot, kWall, [&](const std::vector<Rgba>& now) {
        const bool same = now == last;
        last = now;
        return same;
    });
}

TEST(GalleryWindowTest, TappingTheFirstFrameAfterDraggingAlongTheWallOpensTheFirstPicture) {
    std::string error;
    auto display = app_testing::XvfbDisplay::Start(error);
    ASSERT_NE(display, nullptr) << error;
    app_testing::WindowedGame game(*display);
    std::filesystem::create_directories(game.data());
    engine::PrefsStore::Open(game.data() / "prefs.sqlite");
    engine::PrefsStore::SetInt("CurrentLevel", 2);
    ASSERT_TRUE(engine::PrefsStore::Save());
    engine::PrefsStore::Close();

    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.WaitForPaintingScreen());
    ASSERT_TRUE(game.Click(kGalleryButton));
    ASSERT_TRUE(game.WaitForColour("gallery_open.png", kBackButton, kBackInk)) << "the gallery's Back button";
    ASSERT_TRUE(WaitForTheCameraToSettle(game, "gallery_open_at_picture_2.png"));
    for (int picture = 2; picture > 0; --picture) {
        ASSERT_TRUE(game.XDo(DragRight(game.window().id)));
        ASSERT_TRUE(WaitForTheCameraToSettle(game, "gallery_at_picture_" + std::to_string(picture - 1) + ".png"))
            << "the camera settles on the nearest picture";
    }
    ASSERT_TRUE(game.Click(kFrame));
    EXPECT_TRUE(game.WaitForPaintingScreen()) << "the tap on the frame closed the gallery";
    game.Shot("gallery_closed_on_picture_0.png");

    ASSERT_TRUE(game.Quit());
    engine::PrefsStore::Open(game.data() / "prefs.sqlite");
    const int level = engine::PrefsStore::GetInt("CurrentLevel", -1);
    engine::PrefsStore::Close();
    EXPECT_EQ(level, 0) << "the tap on the first frame made its picture current";
}

}  // namespace

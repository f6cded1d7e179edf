// The real program in a real X server: a click with xdotool on the test
// scene's button is seen in the program's log and on the screen, the
// window's hiding and showing reach the game, and a terminate signal quits
// through the normal path.

#include <gtest/gtest.h>

#include "harness/window/windowed_game.hpp"

namespace {

using app_testing::Point;
using app_testing::RunCommand;
using namespace std::chrono_literals;

constexpr Point kStatusPanel{120, 110};
constexpr Point kButton{270, 480};

class WindowClickTest : public ::testing::Test {
protected:
    // A static raw pointer lets TearDownTestSuite stop the server at a known time, not during
    // static destruction. If Start gives null, SetUp fails the test with the stored error.
    static void SetUpTestSuite() { display_ = app_testing::XvfbDisplay::Start(displayError_).release(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(display_, nullptr) << displayError_;
        game_.emplace(*display_);
        ASSERT_TRUE(game_->Start({"--scene", "WidgetTest"}));
        ASSERT_TRUE(game_->WaitForLog("Window: x11"));
    }

    static inline app_testing::XvfbDisplay* display_ = nullptr;
    static inline std::string displayError_;
    std::optional<app_testing::WindowedGame> game_;
};

TEST_F(WindowClickTest, ClickingTheButtonChangesTheScreenAndIsLogged) {
    EXPECT_TRUE(game_->WaitForPixels("window_before_click.png", {kStatusPanel},
                                     [](const auto& p) { return p[0][0] > 180; }))
        << "red before the click";
    ASSERT_TRUE(game_->Click(kButton));
    ASSERT_TRUE(game_->WaitForLog("clicked"));
    EXPECT_TRUE(game_->WaitForPixels("window_after_click.png", {kStatusPanel},
                                     [](const auto& p) { return p[0][0] < 80 && p[0][1] > 150; }))
        << "green after the click";
    ASSERT_TRUE(game_->Quit());
}

TEST_F(WindowClickTest, TheWindowAsksForAPortraitMinimumSize) {
    const auto hints =
        RunCommand({"/usr/bin/xprop", "-id", game_->window().id, "WM_NORMAL_HINTS"}, game_->x().environment(), 5s);
    ASSERT_EQ(hints.status, 0) << hints.output;
    EXPECT_NE(hints.output.find("minimum size: 360 by 640"), std::string::npos) << hints.output;
    ASSERT_TRUE(game_->Quit());
}

TEST_F(WindowClickTest, HidingTheWindowPausesTheGameAndShowingItResumes) {
    ASSERT_TRUE(game_->XDo({"windowunmap", "--sync", game_->window().id}));
    EXPECT_TRUE(game_->WaitForLog("Window: minimised"));
    ASSERT_TRUE(game_->XDo({"windowmap", "--sync", game_->window().id}));
    EXPECT_TRUE(game_->WaitForLog("Window: restored"));
    ASSERT_TRUE(game_->Quit());
}

}  // namespace

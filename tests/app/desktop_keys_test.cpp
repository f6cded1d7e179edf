// The real game in a real X server with a window manager, driven with
// xdotool as a player would: a damaged save comes back with a notice that
// Escape closes, 1 to 4 choose tabs, F11 fills the screen and comes back,
// Ctrl+Q quits the normal way, and the next run opens the window where the
// last one left it.

#include <gtest/gtest.h>

#include <fstream>

#include "harness/window/windowed_game.hpp"

namespace {

using app_testing::Point;
using app_testing::ReadFile;
using app_testing::RunCommand;
using app_testing::WindowPlace;
using namespace std::chrono_literals;

// Points of the 540 × 960 window: left of the picture frame (the notice's card
// covers it), and the left part of the first two tabs (dark when chosen).
constexpr Point kCard{100, 400};
constexpr int kTabY = 910;
constexpr Point kTabs[] = {{22, kTabY}, {153, kTabY}};

class DesktopKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display_ = app_testing::XvfbDisplay::Start(displayError_).release();
        if (display_ && !display_->StartWindowManager(displayError_)) {
            delete display_;
            display_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(display_, nullptr) << displayError_;
        game_.emplace(*display_, app_testing::EnvironmentChanges{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", std::nullopt}});
    }

    // A saved game with a backup of it, then the store itself damaged.
    void DamagedSaveWithABackup() {
        const app_testing::EnvironmentChanges quiet{
            {"DISPLAY", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}, {"LANG", "ja_JP.UTF-8"}, {"LC_ALL", std::nullopt}};
        for (int run = 0; run < 2; ++run) {
            ASSERT_EQ(RunCommand({BRUSHWORK_BINARY, "--headless", "--quit-after", "2", "--data-dir", game_->data().string()},
                                 quiet, 30s)
                          .status,
                      0);
        }
        std::ofstream(game_->data() / "prefs.sqlite", std::ios::trunc) << std::string(5000, 'x');
        std::filesystem::remove(game_->data() / "prefs.sqlite-wal");
        std::filesystem::remove(game_->data() / "prefs.sqlite-shm");
    }

    void QuitWithControlQ() {
        ASSERT_TRUE(game_->Key("ctrl+q"));
        EXPECT_TRUE(game_->Stopped()) << "Ctrl+Q quits through the normal path";
    }

    static inline app_testing::XvfbDisplay* display_ = nullptr;
    static inline std::string displayError_;
    std::optional<app_testing::WindowedGame> game_;
};

TEST_F(DesktopKeys, EscapeTabsFullscreenAndTheWindowComingBackWhereItWas) {
    DamagedSaveWithABackup();
    ASSERT_TRUE(game_->Start());
    const WindowPlace window = game_->window();
    const std::string log = ReadFile(game_->log());
    EXPECT_NE(log.find("restored the backup prefs-"), std::string::npos) << log;
    EXPECT_EQ(log.find("no font has the character"), std::string::npos) << "the notice in Japanese";

    EXPECT_TRUE(game_->WaitForPixels("desktop_notice.png", {kCard}, [](const auto& p) { return p[0][2] == 255; }))
        << "the notice's white card";
    ASSERT_TRUE(game_->Key("Escape"));
    EXPECT_TRUE(game_->WaitForPixels("desktop_notice_closed.png", {kCard}, [](const auto& p) { return p[0][2] < 240; }))
        << "Escape closed the notice";
    ASSERT_TRUE(game_->Key("Escape"));  // the bare painting screen: nothing happens
    EXPECT_FALSE(game_->WaitForExit(0ms));

    const std::vector<Point> tabs(std::begin(kTabs), std::end(kTabs));
    EXPECT_TRUE(game_->WaitForPixels("desktop_tab1.png", tabs, [](const auto& p) { return p[0][0] < 80; }))
        << "a new game opens on the first tab";
    ASSERT_TRUE(game_->Key("2"));
    EXPECT_TRUE(game_->WaitForPixels("desktop_tab2.png", tabs, [](const auto& p) { return p[1][0] < 80 && p[0][0] > 200; }))
        << "2 chose the second tab, and the first is no longer chosen";

    const app_testing::XSession& x = game_->x();
    ASSERT_TRUE(game_->Key("F11"));
    EXPECT_TRUE(x.WaitForSize(window.id, 1280, 1024)) << "F11 fills the screen";
    x.GrabScreen("desktop_fullscreen.png");
    ASSERT_TRUE(game_->Key("F11"));
    EXPECT_TRUE(x.WaitForSize(window.id, window.width, window.height)) << "and F11 again brings the window back";

    ASSERT_TRUE(game_->XDo({"windowsize", "--sync", window.id, "480", "860"}));
    ASSERT_TRUE(game_->XDo({"windowmove", "--sync", window.id, "300", "60"}));
    ASSERT_TRUE(x.WaitForSize(window.id, 480, 860));
    // The game reads the move and the resize from its event queue before the Ctrl+Q sent after them.
    const WindowPlace moved = x.Geometry(window.id);
    QuitWithControlQ();
    EXPECT_NE(ReadFile(game_->data() / "settings.json").find("\"width\": 480"), std::string::npos);

    ASSERT_TRUE(game_->Start());
    const WindowPlace started = game_->window();
    EXPECT_TRUE(x.WaitForSize(started.id, 480, 860)) << "the next run opens the window as the last one left it";
    const WindowPlace again = x.Geometry(started.id);
    EXPECT_EQ(again.x, moved.x);
    EXPECT_EQ(again.y, moved.y);
    EXPECT_EQ(ReadFile(game_->log()).find("restored the backup"), std::string::npos) << "the store is whole again";
    QuitWithControlQ();
}

}  // namespace

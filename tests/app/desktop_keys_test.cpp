// The real game in a real X server with a window manager, driven with
// xdotool as a player would: a damaged save comes back with a notice that
// Escape closes, 1 to 4 choose tabs, F11 fills the screen and comes back,
// Ctrl+Q quits the normal way, and the next run opens the window where the
// last one left it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "x_session.hpp"
#include "harness/xvfb_display.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::ReadFile;
using app_testing::RunCommand;
using app_testing::WaitForText;
using app_testing::WindowPlace;
using namespace std::chrono_literals;

// Points of the 540 × 960 window: left of the picture frame (the notice's card
// covers it), and the left part of the first two tabs (dark when chosen).
constexpr int kCardX = 100, kCardY = 400;
constexpr int kTabY = 910;
constexpr int kTabX[] = {22, 153};

class DesktopKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        display_ = app_testing::XvfbDisplay::Start(displayError_).release();
        if (!display_) return;
        windowManager_ = ChildProcess::Start({"/usr/bin/openbox"}, {{"DISPLAY", display_->name()}},
                                             std::filesystem::temp_directory_path() / "brushwork-openbox.txt")
                             .release();
        std::this_thread::sleep_for(1s);  // openbox takes the screen
    }
    static void TearDownTestSuite() {
        delete windowManager_;
        delete display_;
    }

    void SetUp() override {
        ASSERT_NE(display_, nullptr) << displayError_;
        ASSERT_NE(windowManager_, nullptr) << "openbox did not start";
        x_.emplace(app_testing::EnvironmentChanges{{"DISPLAY", display_->name()},
                                                   {"SDL_AUDIODRIVER", "dummy"},
                                                   {"LP_NUM_THREADS", "2"},
                                                   {"LANG", "ja_JP.UTF-8"},
                                                   {"LC_ALL", std::nullopt}});
    }

    std::filesystem::path Data() const { return dir_ / "data"; }
    std::filesystem::path Log() const { return Data() / "brushwork.log"; }

    // A saved game with a backup of it, then the store itself damaged.
    void DamagedSaveWithABackup() {
        const app_testing::EnvironmentChanges quiet{
            {"DISPLAY", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}, {"LANG", "ja_JP.UTF-8"}, {"LC_ALL", std::nullopt}};
        for (int run = 0; run < 2; ++run) {
            ASSERT_EQ(RunCommand({BRUSHWORK_BINARY, "--headless", "--quit-after", "2", "--data-dir", Data().string()}, quiet,
                                 30s)
                          .status,
                      0);
        }
        std::ofstream(Data() / "prefs.sqlite", std::ios::trunc) << std::string(5000, 'x');
        std::filesystem::remove(Data() / "prefs.sqlite-wal");
        std::filesystem::remove(Data() / "prefs.sqlite-shm");
    }

    WindowPlace StartGame() {
        std::filesystem::remove(Log());
        game_ = ChildProcess::Start({BRUSHWORK_BINARY, "--data-dir", Data().string()}, x_->environment(), dir_ / "game.txt");
        EXPECT_NE(game_, nullptr);
        EXPECT_TRUE(WaitForText(Log(), "Window: first frame shown", 20s)) << ReadFile(dir_ / "game.txt");
        return x_->FindWindow();
    }

    void Key(const WindowPlace& window, const std::string& key) {
        std::string output;
        ASSERT_TRUE(x_->XDo({"key", "--window", window.id, key}, &output)) << output;
    }

    using Rgba = std::array<std::uint8_t, 4>;
    // Grabs the window until the pixels at the points pass the test (a busy
    // machine draws late); the last grab is kept as `shot` in the artifacts.
    bool WaitForPixels(const std::string& shot, const WindowPlace& window, const std::vector<std::pair<int, int>>& points,
                       const std::function<bool(const std::vector<Rgba>&)>& test) {
        for (int tries = 0; tries < 25; ++tries) {
            if (const auto image = x_->GrabWindow(window.id, shot)) {
                std::vector<Rgba> pixels;
                for (const auto& [x, y] : points) pixels.push_back(image->At(x, y));
                if (test(pixels)) return true;
            }
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }

    // The window manager answers in its own time, more slowly on a busy machine.
    bool WaitForSize(const std::string& id, int width, int height) {
        for (int tries = 0; tries < 50; ++tries) {
            const WindowPlace now = x_->Geometry(id);
            if (now.width == width && now.height == height) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    void QuitWithControlQ(const WindowPlace& window) {
        Key(window, "ctrl+q");
        const auto status = game_->WaitForExit(10s);
        ASSERT_TRUE(status) << "Ctrl+Q did not quit";
        EXPECT_EQ(*status, 0);
        EXPECT_TRUE(WaitForText(Log(), "Brushwork stopped", 1s)) << "through the normal quit path";
    }

    static inline app_testing::XvfbDisplay* display_ = nullptr;
    static inline ChildProcess* windowManager_ = nullptr;
    static inline std::string displayError_;
    testing_support::TempDir dir_;
    std::optional<app_testing::XSession> x_;
    std::unique_ptr<ChildProcess> game_;
};

TEST_F(DesktopKeys, EscapeTabsFullscreenAndTheWindowComingBackWhereItWas) {
    DamagedSaveWithABackup();
    WindowPlace window = StartGame();
    ASSERT_FALSE(window.id.empty());
    const std::string log = ReadFile(Log());
    EXPECT_NE(log.find("restored the backup prefs-"), std::string::npos) << log;
    EXPECT_EQ(log.find("no font has the character"), std::string::npos) << "the notice in Japanese";

    EXPECT_TRUE(WaitForPixels("desktop_notice.png", window, {{kCardX, kCardY}},
                              [](const auto& p) { return p[0][2] == 255; }))
        << "the notice's white card";
    Key(window, "Escape");
    EXPECT_TRUE(WaitForPixels("desktop_notice_closed.png", window, {{kCardX, kCardY}},
                              [](const auto& p) { return p[0][2] < 240; }))
        << "Escape closed the notice";
    Key(window, "Escape");  // the bare painting screen: nothing happens
    EXPECT_FALSE(game_->WaitForExit(0ms));

    const std::vector<std::pair<int, int>> tabs = {{kTabX[0], kTabY}, {kTabX[1], kTabY}};
    EXPECT_TRUE(WaitForPixels("desktop_tab1.png", window, tabs, [](const auto& p) { return p[0][0] < 80; }))
        << "a new game opens on the first tab";
    Key(window, "2");
    EXPECT_TRUE(WaitForPixels("desktop_tab2.png", window, tabs,
                              [](const auto& p) { return p[1][0] < 80 && p[0][0] > 200; }))
        << "2 chose the second tab, and the first is no longer chosen";

    Key(window, "F11");
    EXPECT_TRUE(WaitForSize(window.id, 1280, 1024)) << "F11 fills the screen";
    x_->GrabScreen("desktop_fullscreen.png");
    Key(window, "F11");
    EXPECT_TRUE(WaitForSize(window.id, window.width, window.height)) << "and F11 again brings the window back";

    ASSERT_TRUE(x_->XDo({"windowsize", "--sync", window.id, "480", "860"}));
    ASSERT_TRUE(x_->XDo({"windowmove", "--sync", window.id, "300", "60"}));
    ASSERT_TRUE(WaitForSize(window.id, 480, 860));
    std::this_thread::sleep_for(300ms);  // the game sees the move and the resize
    const WindowPlace moved = x_->Geometry(window.id);
    QuitWithControlQ(window);
    EXPECT_NE(ReadFile(Data() / "settings.json").find("\"width\": 480"), std::string::npos);

    const WindowPlace started = StartGame();
    EXPECT_TRUE(WaitForSize(started.id, 480, 860)) << "the next run opens the window as the last one left it";
    const WindowPlace again = x_->Geometry(started.id);
    EXPECT_EQ(again.x, moved.x);
    EXPECT_EQ(again.y, moved.y);
    EXPECT_EQ(ReadFile(Log()).find("restored the backup"), std::string::npos) << "the store is whole again";
    QuitWithControlQ(again);
}

}  // namespace

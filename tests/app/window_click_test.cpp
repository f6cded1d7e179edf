// The real program in a real X server: a click with xdotool on the test
// scene's button is seen in the program's log and on the screen, the
// window's hiding and showing reach the game, and a terminate signal quits
// through the normal path.

#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "harness/xvfb_display.hpp"
#include "platform/sdl/png_file.hpp"
#include "x_session.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using app_testing::WindowPlace;
using namespace std::chrono_literals;

// The X server is shared by the suite, while each test starts its own game with its own data
// folder.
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
        // LP_NUM_THREADS limits the threads of Mesa's llvmpipe software renderer.
        environment_ = {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
        x_.emplace(environment_);
        game_ = ChildProcess::Start({BRUSHWORK_BINARY, "--scene", "WidgetTest", "--data-dir", (dir_ / "data").string()},
                                    environment_, dir_ / "output.txt");
        ASSERT_NE(game_, nullptr);
        // The log is awaited before the window is looked up, and the first frame as well, so that
        // clicks and screen grabs meet a window that has been drawn.
        ASSERT_TRUE(WaitForText(LogFile(), "Window: x11", 15s)) << app_testing::ReadFile(dir_ / "output.txt");
        ASSERT_TRUE(WaitForText(LogFile(), "Window: first frame shown", 10s));
        // The position is read once here, so StatusColour relies on the window staying where it
        // is.
        window_ = x_->FindWindow();
        ASSERT_FALSE(window_.id.empty()) << "no Brushwork window on " << display_->name();
    }

    std::filesystem::path LogFile() const { return dir_ / "data" / "brushwork.log"; }

    // The status panel's colour as the X server shows it.
    std::array<std::uint8_t, 4> StatusColour(const std::string& name) {
        // This grabs the whole screen, so the window's corner is added to the point below: with
        // the window at x = 50, the pixel read is at x = 170.
        const auto image = x_->GrabScreen(name);
        EXPECT_TRUE(image) << name;
        // The zeros returned here cannot pass for either colour, as red needs more than 180 and
        // green more than 150.
        if (!image) return {};
        return image->At(window_.x + 120, window_.y + 110);
    }

    void XDo(const std::vector<std::string>& arguments) {
        std::string output;
        ASSERT_TRUE(x_->XDo(arguments, &output)) << output;
    }

    // Comes last in a test because the game is gone afterwards. Exit status 0 together with the
    // log line shows that the signal led to an orderly stop.
    void QuitsNormally() {
        game_->Signal(SIGTERM);
        const auto status = game_->WaitForExit(10s);
        ASSERT_TRUE(status) << "the program did not quit";
        EXPECT_EQ(*status, 0);
        EXPECT_TRUE(WaitForText(LogFile(), "Brushwork stopped", 1s));
    }

    // Static because GoogleTest makes a new fixture object for each test, and the server has to
    // outlive them.
    static inline app_testing::XvfbDisplay* display_ = nullptr;
    static inline std::string displayError_;
    // Declared before game_, so the process object is destroyed first and the folder after it.
    testing_support::TempDir dir_;
    app_testing::EnvironmentChanges environment_;
    std::optional<app_testing::XSession> x_;
    std::unique_ptr<ChildProcess> game_;
    WindowPlace window_;
};

TEST_F(WindowClickTest, ClickingTheButtonChangesTheScreenAndIsLogged) {
    const auto before = StatusColour("window_before_click.png");
    EXPECT_GT(before[0], 180) << "red before the click";
    // With --window the coordinates count from the window's corner, not the screen's; button 1 is
    // the left one.
    XDo({"mousemove", "--window", window_.id, "270", "480", "click", "1"});
    // The log line proves that the click arrived. The colour follows in a later frame, hence the
    // extra pause.
    ASSERT_TRUE(WaitForText(LogFile(), "clicked", 5s)) << app_testing::ReadFile(LogFile());
    std::this_thread::sleep_for(200ms);  // a few frames for the new colour to be shown
    const auto after = StatusColour("window_after_click.png");
    EXPECT_LT(after[0], 80) << "green after the click";
    EXPECT_GT(after[1], 150);
    QuitsNormally();
}

TEST_F(WindowClickTest, TheWindowAsksForAPortraitMinimumSize) {
    const auto hints = RunCommand({"/usr/bin/xprop", "-id", window_.id, "WM_NORMAL_HINTS"}, environment_, 5s);
    ASSERT_EQ(hints.status, 0) << hints.output;
    EXPECT_NE(hints.output.find("minimum size: 360 by 640"), std::string::npos) << hints.output;
    QuitsNormally();
}

TEST_F(WindowClickTest, HidingTheWindowPausesTheGameAndShowingItResumes) {
    // With --sync xdotool waits until the window is really unmapped, so the later map request
    // cannot overtake it.
    XDo({"windowunmap", "--sync", window_.id});
    EXPECT_TRUE(WaitForText(LogFile(), "Window: minimised", 5s));
    XDo({"windowmap", "--sync", window_.id});
    EXPECT_TRUE(WaitForText(LogFile(), "Window: restored", 5s));
    QuitsNormally();
}

}  // namespace

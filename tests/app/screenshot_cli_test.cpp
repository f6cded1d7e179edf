// The program's screenshot run: with no display at all it draws one frame
// offscreen into a PNG and quits the normal way.

#include <gtest/gtest.h>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "platform/sdl/png_file.hpp"

namespace {

using app_testing::RunCommand;

// Both the X11 and the Wayland variable are unset, so a desktop session around the tests can't
// lend the program a display.
const app_testing::EnvironmentChanges kNoDisplay{
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};

TEST(ScreenshotRun, DrawsTheSceneOffscreenIntoAPng) {
    testing_support::TempDir dir;
    const auto shot = dir / "widgets.png";
    const auto result = RunCommand({BRUSHWORK_BINARY, "--scene", "WidgetTest", "--screenshot", shot.string(), "--after", "0.25",
                             "--data-dir", (dir / "data").string()},
                            kNoDisplay);
    // Stops here on failure, with the program's output as the explanation, since the picture below
    // exists only after a good run.
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Window: offscreen"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Screenshot written"), std::string::npos);
    EXPECT_NE(result.output.find("Brushwork stopped"), std::string::npos) << "quits through the normal path";
    const auto image = engine::sdl::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    // Red above 180 with green below 80 accepts shades of red but neither white nor black, so a
    // blank picture of the right size fails.
    const auto status = image->At(120, 110);  // inside the red status panel
    EXPECT_GT(status[0], 180);
    EXPECT_LT(status[1], 80);
}

TEST(ScreenshotRun, RefusesToCombineWithHeadless) {
    // Status 2 is for options that are refused, as with the other bad command lines; a run that
    // starts and then fails gives 1.
    const auto result = RunCommand({BRUSHWORK_BINARY, "--headless", "--screenshot", "/tmp/never.png"}, kNoDisplay);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("--headless"), std::string::npos) << result.output;
}

// The options themselves are valid here, so the failure comes from the missing folder and the
// status is 1, not 2. The message has to repeat the path as it was given.
TEST(ScreenshotRun, AnUnwritablePathFailsWithAMessage) {
    testing_support::TempDir dir;
    const auto result = RunCommand({BRUSHWORK_BINARY, "--scene", "WidgetTest", "--screenshot", "/nonexistent-folder/shot.png",
                             "--data-dir", (dir / "data").string()},
                            kNoDisplay);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("cannot write /nonexistent-folder/shot.png"), std::string::npos) << result.output;
}

}  // namespace

// The window's placement in the settings file: it round-trips, a broken file
// or section reads as none without touching the other sections, and a kept
// placement is brought onto a display that is there now.

#include <gtest/gtest.h>

#include <fstream>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "platform/settings_file.hpp"
#include "platform/window_placement.hpp"

namespace {

using engine::ClampToDisplays;
using engine::DesktopRect;
using engine::LoadWindowPlacement;
using engine::SaveWindowPlacement;
using engine::SettingsFile;
using engine::WindowPlacement;

TEST(WindowPlacement, RoundTripsThroughTheSettingsFileKeepingOtherSections) {
    testing_support::TempDir dir;
    const SettingsFile settings(dir / SettingsFile::kFileName);
    EXPECT_FALSE(LoadWindowPlacement(settings)) << "no file yet";
    ASSERT_TRUE(settings.SetSection("other", {{"kept", 1}}));
    // The first placement has a negative x, as on a display left of the main one, and the second
    // must fully replace it, flag included.
    for (const WindowPlacement placement : {WindowPlacement{{-1200, 35, 600, 1000}, true},
                                            WindowPlacement{{20, 40, 540, 960}, false}}) {
        ASSERT_TRUE(SaveWindowPlacement(settings, placement));
        // A new SettingsFile on the same path makes the comparison depend on what reached the
        // disk, not on anything the saving object might remember.
        EXPECT_EQ(LoadWindowPlacement(SettingsFile(settings.file())), placement);
    }
    EXPECT_EQ(settings.Section("other"), (nlohmann::json{{"kept", 1}}));
}

TEST(WindowPlacement, ABrokenFileOrSectionReadsAsNone) {
    testing_support::TempDir dir;
    testing_support::LogCapture logs;
    const SettingsFile settings(dir / SettingsFile::kFileName);
    // The texts go from the outside in: broken syntax, a root that isn't an object, a section that
    // isn't one, a missing height, a height too small to accept, a fraction, a number beyond a
    // 32-bit int, and a number written as a string. One bad field makes the whole placement read
    // as none.
    const char* files[] = {
        "{not json",
        "[1, 2]",
        R"({"window": "big"})",
        R"({"window": {"x": 1, "y": 2, "width": 600}})",
        R"({"window": {"x": 1, "y": 2, "width": 600, "height": 10}})",
        R"({"window": {"x": 1.5, "y": 2, "width": 600, "height": 900}})",
        R"({"window": {"x": 1e12, "y": 2, "width": 600, "height": 900}})",
        R"({"window": {"x": "1", "y": 2, "width": 600, "height": 900}})",
    };
    for (const char* text : files) {
        // The temporary stream empties the old file and closes at the end of the statement, so the
        // text is on disk before the load.
        std::ofstream(settings.file()) << text;
        EXPECT_FALSE(LoadWindowPlacement(settings)) << text;
    }
    std::ofstream(settings.file()) << "{not json";
    EXPECT_TRUE(SaveWindowPlacement(settings, {{1, 2, 600, 900}, false})) << "a broken file is replaced";
    EXPECT_TRUE(LoadWindowPlacement(settings));
}

TEST(WindowPlacement, IsBroughtOntoADisplayThatIsThere) {
    // The displays lie side by side: the first covers x from 0 to 1920, the second from 1920 to
    // 3200, and their heights differ.
    const std::vector<DesktopRect> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        DesktopRect kept;
        DesktopRect expected;
    };
    // Position gives way before size. Off the right edge, x becomes 3200 − 540 = 2660. The window
    // at 1800 reaches 2340, which is 120 pixels on the first display and 420 on the second, so it
    // moves to 1920. A height of 2000 is cut to 1040, which leaves no room below and forces y to
    // 0.
    const Case cases[] = {
        {"fully inside stays", {100, 50, 540, 960}, {100, 50, 540, 960}},
        {"on the second display stays", {2000, 20, 540, 960}, {2000, 20, 540, 960}},
        {"hanging off the right moves in", {3000, 20, 540, 960}, {2660, 20, 540, 960}},
        {"across both goes to the one it overlaps most", {1800, 10, 540, 900}, {1920, 10, 540, 900}},
        {"on a display that has gone comes to the first", {-3000, -500, 540, 960}, {0, 0, 540, 960}},
        {"taller than the display shrinks", {10, 10, 540, 2000}, {10, 0, 540, 1040}},
    };
    for (const auto& c : cases) {
        // The flag beside the rectangle passes through unchanged.
        EXPECT_EQ(ClampToDisplays({c.kept, true}, displays), (WindowPlacement{c.expected, true})) << c.what;
    }
    // With an empty display list there is nothing to clamp against, so the rectangle comes back
    // untouched.
    EXPECT_EQ(ClampToDisplays({{5, 5, 300, 300}, false}, {}), (WindowPlacement{{5, 5, 300, 300}, false}))
        << "no displays known: as kept";
}

}  // namespace

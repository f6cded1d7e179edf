// The real game in a real X server: holding the first slot's upgrade button
// with xdotool for two seconds buys progress again and again, and the
// wallet's income and money follow.

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <thread>

#include "child_process.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "xvfb_display.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

// Where the first slot's upgrade button sits in the 540 × 960 window.
constexpr int kUpgradeButtonX = 442;
constexpr int kUpgradeButtonY = 566;

TEST(SlotHold, HoldingTheUpgradeButtonBuysEveryFifthOfASecond) {
    std::string error;
    auto display = app_testing::XvfbDisplay::Start(error);
    ASSERT_NE(display, nullptr) << error;
    testing_support::TempDir dir;
    const app_testing::EnvironmentChanges environment = {
        {"DISPLAY", display->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
    const auto log = dir / "data" / "brushwork.log";
    auto game = ChildProcess::Start({BRUSHWORK_BINARY, "--data-dir", (dir / "data").string()}, environment,
                                    dir / "output.txt");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(WaitForText(log, "Window: first frame shown", 20s)) << app_testing::ReadFile(dir / "output.txt");
    std::this_thread::sleep_for(3s);  // the loader closes and the slot list opens its tab

    const auto search = RunCommand({"/usr/bin/xdotool", "search", "--sync", "--name", "^Brushwork$"}, environment, 10s);
    std::string window;
    std::istringstream(search.output) >> window;
    ASSERT_FALSE(window.empty());
    const auto x = std::to_string(kUpgradeButtonX), y = std::to_string(kUpgradeButtonY);
    ASSERT_EQ(RunCommand({"/usr/bin/xdotool", "mousemove", "--window", window, x, y, "mousedown", "1"}, environment, 5s)
                  .status,
              0);
    std::this_thread::sleep_for(2s);
    ASSERT_EQ(RunCommand({"/usr/bin/xdotool", "mouseup", "1"}, environment, 5s).status, 0);
    std::this_thread::sleep_for(300ms);
    std::filesystem::create_directories(BRUSHWORK_ARTIFACTS_DIR);
    RunCommand({"/usr/bin/import", "-window", "root",
                (std::filesystem::path(BRUSHWORK_ARTIFACTS_DIR) / "slot_hold.png").string()},
               environment, 15s);

    game->Signal(SIGTERM);
    ASSERT_TRUE(game->WaitForExit(10s));
    engine::PrefsStore::Open(dir / "data" / "prefs.sqlite");
    const float purchases = engine::PrefsStore::GetFloat("lvl00", 0);
    const float progress = engine::PrefsStore::GetFloat("curProgres00", 0);
    const float income = engine::PrefsStore::GetFloat("curMoneyInSecond", 0);
    engine::PrefsStore::Close();
    EXPECT_GE(purchases, 6) << "a two-second hold repeats about every 0.2 s";
    EXPECT_LE(purchases, 14);
    EXPECT_EQ(progress, purchases) << "one point per purchase at X1";
    EXPECT_EQ(income, 10 + purchases) << "each point of the first slot adds one per second";
}

}  // namespace

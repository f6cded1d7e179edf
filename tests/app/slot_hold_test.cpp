// The real game in a real X server: holding the first slot's upgrade button
// with xdotool for two seconds buys progress again and again, and the
// wallet's income and money follow; quick clicks buy once each.

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <thread>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "harness/xvfb_display.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

// Where the first slot's upgrade button sits in the 540 × 960 window.
constexpr int kUpgradeButtonX = 442;
constexpr int kUpgradeButtonY = 566;

struct SlotValues {
    float purchases = 0, progress = 0, income = 0;
};

// The game in its own X server, with the first slot's upgrade button under the pointer.
class SlotButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display_ = app_testing::XvfbDisplay::Start(error);
        ASSERT_NE(display_, nullptr) << error;
        environment_ = {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
        game_ = ChildProcess::Start({BRUSHWORK_BINARY, "--data-dir", (dir_ / "data").string()}, environment_,
                                    dir_ / "output.txt");
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(WaitForText(dir_ / "data" / "brushwork.log", "Window: first frame shown", 20s))
            << app_testing::ReadFile(dir_ / "output.txt");
        std::this_thread::sleep_for(3s);  // the loader closes and the slot list opens its tab
        const auto search =
            RunCommand({"/usr/bin/xdotool", "search", "--sync", "--name", "^Brushwork$"}, environment_, 10s);
        std::istringstream(search.output) >> window_;
        ASSERT_FALSE(window_.empty());
        XDo({"mousemove", "--window", window_, std::to_string(kUpgradeButtonX), std::to_string(kUpgradeButtonY)});
    }

    void XDo(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{"/usr/bin/xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ASSERT_EQ(RunCommand(command, environment_, 10s).status, 0);
    }

    void Screenshot(const std::string& name) {
        std::filesystem::create_directories(BRUSHWORK_ARTIFACTS_DIR);
        RunCommand({"/usr/bin/import", "-window", "root", (std::filesystem::path(BRUSHWORK_ARTIFACTS_DIR) / name).string()},
                   environment_, 15s);
    }

    // Quits the game the normal way and reads what it saved of the first slot.
    SlotValues QuitAndRead() {
        game_->Signal(SIGTERM);
        EXPECT_TRUE(game_->WaitForExit(10s));
        engine::PrefsStore::Open(dir_ / "data" / "prefs.sqlite");
        SlotValues values{engine::PrefsStore::GetFloat("lvl00", 0), engine::PrefsStore::GetFloat("curProgres00", 0),
                          engine::PrefsStore::GetFloat("curMoneyInSecond", 0)};
        engine::PrefsStore::Close();
        return values;
    }

    std::unique_ptr<app_testing::XvfbDisplay> display_;
    testing_support::TempDir dir_;
    app_testing::EnvironmentChanges environment_;
    std::unique_ptr<ChildProcess> game_;
    std::string window_;
};

TEST_F(SlotButtonTest, HoldingTheUpgradeButtonBuysEveryFifthOfASecond) {
    XDo({"mousedown", "1"});
    std::this_thread::sleep_for(2s);
    XDo({"mouseup", "1"});
    std::this_thread::sleep_for(300ms);
    Screenshot("slot_hold.png");
    const SlotValues slot = QuitAndRead();
    EXPECT_GE(slot.purchases, 6) << "a two-second hold repeats about every 0.2 s";
    EXPECT_LE(slot.purchases, 14);
    EXPECT_EQ(slot.progress, slot.purchases) << "one point per purchase at X1";
    EXPECT_EQ(slot.income, 10 + slot.purchases) << "each point of the first slot adds one per second";
}

// xdotool sends press and release back to back, as many touchpads do.
TEST_F(SlotButtonTest, EveryQuickClickBuysOnce) {
    XDo({"click", "--repeat", "5", "--delay", "150", "1"});
    std::this_thread::sleep_for(300ms);
    const SlotValues slot = QuitAndRead();
    EXPECT_EQ(slot.purchases, 5);
    EXPECT_EQ(slot.progress, 5);
}

}  // namespace

// The real game in a real X server: three taps on the add-money button, the
// speed boost taken by watching the desktop ad to its end (the boost's time
// left then shows over its button), and a restart half an hour later that
// offers a new game's offline earnings.

#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "game_window.hpp"
#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "harness/xvfb_display.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

using app_testing::Point;

// Places in the 540 × 960 window.
constexpr Point kAddMoney{58, 472};
constexpr Point kSpeedButton{487, 189};
constexpr Point kWatchInSpeedWindow{166, 620};
constexpr Point kCloseAd{466, 124};
constexpr Point kBoostTimeLeft{487, 158};

class RewardsRun : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = app_testing::XvfbDisplay::Start(displayError_);
        ASSERT_NE(display_, nullptr) << displayError_;
        environment_ = {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
    }

    std::filesystem::path LogFile() const { return dir_ / "data" / "brushwork.log"; }

    void StartGame(std::vector<std::string> extra = {}) {
        std::vector<std::string> command{BRUSHWORK_BINARY, "--data-dir", (dir_ / "data").string()};
        command.insert(command.end(), extra.begin(), extra.end());
        game_ = ChildProcess::Start(command, environment_, dir_ / "output.txt");
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(WaitForText(LogFile(), "Window: first frame shown", 20s))
            << app_testing::ReadFile(dir_ / "output.txt");
        window_ = app_testing::GameWindow::Find(environment_);
        ASSERT_TRUE(window_.found());
    }

    void Click(Point at) { ASSERT_TRUE(window_.Click(at)); }
    std::array<std::uint8_t, 4> Grab(const std::string& name, Point at) { return window_.Grab(name, at); }

    void Quit() {
        game_->Signal(SIGTERM);
        ASSERT_TRUE(game_->WaitForExit(10s));
    }

    std::unique_ptr<app_testing::XvfbDisplay> display_;
    std::string displayError_;
    testing_support::TempDir dir_;
    app_testing::EnvironmentChanges environment_;
    std::unique_ptr<ChildProcess> game_;
    app_testing::GameWindow window_;
};

TEST_F(RewardsRun, TapsAWatchedSpeedBoostAndTheOfflineEarningsOfAHalfHourAway) {
    StartGame();
    ASSERT_TRUE(WaitForText(LogFile(), "AdKit: a rewarded video is ready", 15s)) << app_testing::ReadFile(LogFile());
    for (int tap = 0; tap < 3; ++tap) Click(kAddMoney);
    EXPECT_EQ(Grab("rewards_before_boost.png", kBoostTimeLeft)[1], 178) << "the speed button's green, no time left";

    Click(kSpeedButton);
    Click(kWatchInSpeedWindow);
    ASSERT_TRUE(WaitForText(LogFile(), "AdKit: showing a rewarded video", 5s));
    std::this_thread::sleep_for(std::chrono::seconds(5) + 500ms);  // the ad's countdown
    Click(kCloseAd);
    ASSERT_TRUE(WaitForText(LogFile(), "rewarded video closed, reward earned", 5s));
    std::this_thread::sleep_for(1200ms);  // the income label's next refresh
    const auto pill = Grab("rewards_boosted.png", kBoostTimeLeft);
    EXPECT_LT(pill[0], 60) << "the boost's time left shows over the speed button";
    EXPECT_LT(pill[1], 80);
    Quit();

    StartGame({"--clock-offset", "1800"});
    // A second's income (10) per minute away: 300 for the half hour, a little more for the restart's seconds.
    EXPECT_TRUE(WaitForText(LogFile(), "Offline earnings offered: 30", 10s)) << app_testing::ReadFile(LogFile());
    std::this_thread::sleep_for(500ms);
    Grab("rewards_offline_window.png", {0, 0});
    Quit();
}

}  // namespace

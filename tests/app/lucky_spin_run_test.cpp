// The real game in a real X server: the lucky-spin button opens the wheel,
// the free turn spins it for four seconds, the prize panel offers the prize
// and taking it plainly pays it (the first draw of a new game is a time
// travel of 120 s, collected in its window).

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <thread>

#include "harness/child_process.hpp"
#include "core/formatting/general_number.hpp"
#include "game_window.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "harness/xvfb_display.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

using app_testing::Point;

// Places in the 540 × 960 window.
constexpr Point kSpinButton{120, 364};
constexpr Point kTurnWheel{270, 740};
constexpr Point kClaimX2Edge{376, 764};  // below its caption
constexpr Point kClaim{164, 737};
constexpr Point kCollectTravel{270, 620};

class LuckySpinRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display_ = app_testing::XvfbDisplay::Start(error);
        ASSERT_NE(display_, nullptr) << error;
        environment_ = {{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"LP_NUM_THREADS", "2"}};
        game_ = ChildProcess::Start({BRUSHWORK_BINARY, "--data-dir", (dir_ / "data").string()}, environment_,
                                    dir_ / "output.txt");
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(WaitForText(LogFile(), "Window: first frame shown", 20s))
            << app_testing::ReadFile(dir_ / "output.txt");
        std::this_thread::sleep_for(3s);  // the loader and the start cover have gone
        window_ = app_testing::GameWindow::Find(environment_);
        ASSERT_TRUE(window_.found());
    }

    std::filesystem::path LogFile() const { return dir_ / "data" / "brushwork.log"; }
    void Click(Point at) { ASSERT_TRUE(window_.Click(at, 300ms)); }

    std::unique_ptr<app_testing::XvfbDisplay> display_;
    testing_support::TempDir dir_;
    app_testing::EnvironmentChanges environment_;
    std::unique_ptr<ChildProcess> game_;
    app_testing::GameWindow window_;
};

TEST_F(LuckySpinRun, TheFreeTurnSpinsTheWheelAndThePrizeIsTaken) {
    Click(kSpinButton);
    Click(kTurnWheel);
    ASSERT_TRUE(WaitForText(LogFile(), "randomFinalAngle_-120", 5s)) << app_testing::ReadFile(LogFile());
    std::this_thread::sleep_for(4500ms);  // the wheel turns for four seconds
    const auto doubling = window_.Grab("lucky_spin_prize.png", kClaimX2Edge);
    EXPECT_LT(doubling[0], 90) << "the prize panel's green doubling button";
    EXPECT_GT(doubling[1], 130);

    Click(kClaim);
    ASSERT_TRUE(WaitForText(LogFile(), "GiveAwardByAngle -120", 5s)) << app_testing::ReadFile(LogFile());
    std::this_thread::sleep_for(4s);  // the travel animation, then its window
    window_.Grab("lucky_spin_travel.png", {0, 0});
    Click(kCollectTravel);

    game_->Signal(SIGTERM);
    ASSERT_TRUE(game_->WaitForExit(10s));
    engine::PrefsStore::Open(dir_ / "data" / "prefs.sqlite");
    EXPECT_EQ(engine::PrefsStore::GetInt("howSpin", -1), 0) << "the free turn was used";
    EXPECT_EQ(engine::PrefsStore::GetInt("countTurned", 0), 1);
    const auto money = core::ParseNumber(engine::PrefsStore::GetString("curMoney", "0"));
    engine::PrefsStore::Close();
    ASSERT_TRUE(money.has_value());
    EXPECT_GE(*money, 1000 + 120 * 10) << "a new game's money and two minutes of its income";
}

}  // namespace

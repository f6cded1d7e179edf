// The real game in a real X server: the lucky-spin button opens the wheel,
// the free turn spins it for four seconds, the prize panel offers the prize
// and taking it plainly pays it (the first draw of a new game is a time
// travel of 120 s, collected in its window).

#include <gtest/gtest.h>

#include "core/formatting/general_number.hpp"
#include "harness/window/windowed_game_test.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace {

using app_testing::CloseTo;
using app_testing::Point;
using app_testing::Rgba;
using namespace std::chrono_literals;

// Places in the 540 × 960 window.
constexpr Point kSpinButton{126, 364};
constexpr Point kTurnWheel{270, 740};
constexpr Point kClaimX2Edge{376, 764};  // below its caption
constexpr Point kClaim{164, 737};
constexpr Point kCollectTravel{270, 620};
constexpr Point kCollectTravelFace{200, 620};  // left of its caption
constexpr Rgba kTurnViolet{112, 78, 190, 255};
constexpr Rgba kCollectGold{242, 178, 42, 255};

class LuckySpinRun : public app_testing::WindowedGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowedGameTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(StartOnPaintingScreen());
    }
};

TEST_F(LuckySpinRun, TheFreeTurnSpinsTheWheelAndThePrizeIsTaken) {
    ASSERT_TRUE(game_->Click(kSpinButton));
    ASSERT_TRUE(game_->WaitForColour("lucky_spin_wheel.png", kTurnWheel, kTurnViolet)) << "the wheel's turn button";
    ASSERT_TRUE(game_->Click(kTurnWheel));
    ASSERT_TRUE(game_->WaitForLog("randomFinalAngle_-120"));
    // The wheel turns for four seconds before the prize panel shows.
    EXPECT_TRUE(game_->WaitForPixels("lucky_spin_prize.png", {kClaimX2Edge},
                                     [](const auto& p) { return p[0][0] < 90 && p[0][1] > 130; }))
        << "the prize panel's green doubling button";

    ASSERT_TRUE(game_->Click(kClaim));
    ASSERT_TRUE(game_->WaitForLog("GiveAwardByAngle -120"));
    // The travel animation, then its window.
    ASSERT_TRUE(game_->WaitForColour("lucky_spin_travel.png", kCollectTravelFace, kCollectGold)) << "the Collect button";
    ASSERT_TRUE(game_->Click(kCollectTravel));
    EXPECT_TRUE(game_->WaitForPixels("lucky_spin_collected.png", {kCollectTravelFace},
                                     [](const auto& p) { return !CloseTo(p[0], kCollectGold); }))
        << "the travel window closed";

    ASSERT_TRUE(game_->Quit());
    engine::PrefsStore::Open(game_->data() / "prefs.sqlite");
    EXPECT_EQ(engine::PrefsStore::GetInt("howSpin", -1), 0) << "the free turn was used";
    EXPECT_EQ(engine::PrefsStore::GetInt("countTurned", 0), 1);
    const auto money = core::ParseNumber(engine::PrefsStore::GetString("curMoney", "0"));
    engine::PrefsStore::Close();
    ASSERT_TRUE(money.has_value());
    EXPECT_GE(*money, 1000 + 120 * 10) << "a new game's money and two minutes of its income";
}

}  // namespace

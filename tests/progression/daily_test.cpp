/*
 * Tests the daily gift calendar: when the panel is offered, how the days look, and what each kind
 * of gift pays. The state lives in two preferences, the date of the last claim and the day of the
 * calendar, which the fixture writes before the scene loads. GetReward pays at once, while
 * GetRewardX2 waits for the ad to finish. Claiming saves the current time and moves the calendar
 * on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/formatting/date_text.hpp"
#include "game/game_controller.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/daily/daily_controller.hpp"
#include "progression/daily/daily_reward_controller.hpp"
#include "progression/progression_fixture.hpp"
#include "progression/spin/lucky_spin_controller.hpp"

using engine::PrefsStore;
using Kind = DailyRewardController::typeDaily;
using progression_testing::ProgressionSceneTest;

namespace {

class DailyTest : public ProgressionSceneTest {
protected:
    // Starts the game that long after the last claim, at that day of the calendar.
    void StartAfter(std::int64_t seconds, std::int32_t daysCount) {
        // Both preferences must be in place before Load(), because the panel decides at start
        // whether to open. A negative number of seconds puts the last claim in the future, which
        // is how a clock set back is simulated.
        const engine::DateTime now = world.clock().Now();
        PrefsStore::SetString("LastRewardDate", core::FormatDateTime(now.AddSeconds(-seconds)));
        PrefsStore::SetInt("DaysCount", daysCount);
        Load();
    }
    static DailyController& Daily() { return *DailyController::Instance; }
    static DailyRewardController& Cell(std::int32_t day) {
        return *Daily().AllDailyReward.at(static_cast<std::size_t>(day));
    }
    // A claimed day is recognised by its hidden info text.
    static bool Claimed(std::int32_t day) { return !Cell(day).infoText->gameObject()->activeSelf(); }
    // Today's cell is drawn larger than the others, so a scale above 1 identifies it.
    static bool Today(std::int32_t day) { return Cell(day).transform().localScale().x > 1; }
    // The first day of the calendar with a gift of that kind.
    static std::int32_t FirstDayOf(Kind kind) {
        // Searching by kind keeps the tests independent of where a gift stands in the calendar. If
        // none is found it throws, so a test cannot go on with a wrong day.
        for (std::int32_t day = 0; day < Daily().MaxDayCount; ++day) {
            if (Cell(day).curTypeDaily == kind) return day;
        }
        throw std::runtime_error("no such gift in the calendar");
    }
};

TEST_F(DailyTest, AFirstStartShowsNoPanelAndSavesTheTimeToCountFrom) {
    Load();
    EXPECT_FALSE(Daily().IsOpen());
    EXPECT_EQ(PrefsStore::GetInt("DaysCount", -1), 0);
    // Pausing the application is what writes the date here. Without it a player who has never
    // claimed would have no time to count from.
    Daily().OnApplicationPause(true);
    EXPECT_EQ(PrefsStore::GetString("LastRewardDate"), core::FormatDateTime(world.clock().Now()));
}

struct OfferCase {
    std::int64_t secondsSinceClaim;
    bool offered;
};

class DailyOfferTest : public DailyTest, public ::testing::WithParamInterface<OfferCase> {};

// A little less than a day; nothing for a clock set back or a date just written.
TEST_P(DailyOfferTest, TheOfferComesAfter86000SecondsOfAClaim) {
    StartAfter(GetParam().secondsSinceClaim, 0);
    EXPECT_EQ(Daily().IsOpen(), GetParam().offered);
}

// The limit is strict: exactly 86000 seconds is still too early and 86001 is enough. That is 399
// seconds short of a full day of 86400.
INSTANTIATE_TEST_SUITE_P(Gaps, DailyOfferTest,
                         ::testing::Values(OfferCase{82'800, false}, OfferCase{86'000, false}, OfferCase{86'001, true},
                                           OfferCase{86'040, true}, OfferCase{-3600, false}, OfferCase{2, false}));

TEST_F(DailyTest, ADayLaterTheFirstGiftIsTodayWithNothingClaimed) {
    StartAfter(86'001, 0);
    ASSERT_TRUE(Daily().IsOpen());
    EXPECT_TRUE(Today(0));
    for (std::int32_t day = 0; day < Daily().MaxDayCount; ++day) EXPECT_FALSE(Claimed(day)) << day;
    EXPECT_TRUE(Active(Daily()._claimX2Button.get()));
}

TEST_F(DailyTest, TheDaysBeforeTodayLookClaimed) {
    // 90000 seconds are 25 hours, safely past the limit. The stored count of 3 is also the index
    // of today, so days 0 to 2 are the claimed ones.
    StartAfter(90'000, 3);
    for (std::int32_t day = 0; day < 3; ++day) EXPECT_TRUE(Claimed(day)) << day;
    EXPECT_TRUE(Today(3));
    EXPECT_FALSE(Claimed(3));
}

TEST_F(DailyTest, ACalendarDayOutsideTheCalendarStartsItOver) {
    // Valid days run from 0 to 14, so 15 is the first value past the end. A bare controller is
    // enough here, as only LoadPrefs is called and no scene is needed.
    for (const std::int32_t stored : {-4, 15, 1000}) {
        PrefsStore::SetInt("DaysCount", stored);
        DailyController daily;
        daily.LoadPrefs();
        EXPECT_EQ(daily.DaysCount, 0) << stored;
    }
}

TEST_F(DailyTest, TheLastDayGivesTheSecretPictureWithoutDoublingAndTheCalendarStartsOver) {
    // Day 14 is the last index, so the claim must wrap the count to 0 instead of storing 15.
    StartAfter(90'000, 14);
    ASSERT_EQ(Cell(14).curTypeDaily, Kind::secret_picture);
    EXPECT_FALSE(Active(Daily()._claimX2Button.get()));
    Daily().GetReward();
    EXPECT_FALSE(Daily().IsOpen());
    // The picture is recorded as owned and also selected right away.
    EXPECT_EQ(PrefsStore::GetInt("Art_9"), 1);
    EXPECT_EQ(GameController::IdCurGunSelect(), 9);
    EXPECT_EQ(PrefsStore::GetInt("DaysCount", -1), 0);
    EXPECT_EQ(PrefsStore::GetString("LastRewardDate"), core::FormatDateTime(world.clock().Now()));
}

TEST_F(DailyTest, ADoubledGiftOfSpinsAddsTwiceItsTurns) {
    constexpr std::int32_t kSpinsDay = 5;
    StartAfter(90'000, kSpinsDay);
    ASSERT_EQ(Cell(kSpinsDay).curTypeDaily, Kind::spins);
    ASSERT_EQ(Cell(kSpinsDay).valueReward, 2);
    const std::int32_t turns = LuckySpinController::howSpin;
    // The multiplier is applied when the ad completes: a gift of 2 spins becomes 4. It then
    // returns to 1, or the next plain gift would be doubled too.
    Daily().GetRewardX2();
    EXPECT_TRUE(Daily().IsOpen()) << "until the ad has been watched";
    ASSERT_TRUE(video->Finish());
    EXPECT_EQ(LuckySpinController::howSpin, turns + 4);
    EXPECT_EQ(Daily()._rewardMult, 1);
    EXPECT_EQ(PrefsStore::GetInt("DaysCount"), kSpinsDay + 1);
}

TEST_F(DailyTest, GiftsOfBoostGemsAndTimeTravel) {
    StartAfter(90'000, 0);
    ASSERT_EQ(Cell(0).curTypeDaily, Kind::diamonds);
    const std::int32_t gems = GameController::curGems;
    Daily().GetReward();
    // Gems are paid as they land, so the balance is compared only after their flight.
    world.Advance(4);
    EXPECT_EQ(GameController::curGems, gems + static_cast<std::int32_t>(Cell(0).valueReward)) << "as flying gems";
    for (const Kind kind : {Kind::x2_speed, Kind::time_trevel}) {
        // Each claim moves the calendar on, so the day is set again before each gift. GetReward
        // goes by this day alone and also works while the panel is closed.
        Daily().DaysCount = FirstDayOf(kind);
        // The boost is added to the time still left, so the earlier value is kept for comparison.
        const float boost = AdsController::curTimeX2Speed;
        Daily().GetReward();
        if (kind == Kind::x2_speed) {
            EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, boost + Cell(FirstDayOf(kind)).valueReward);
        } else {
            EXPECT_TRUE(Active(AdsController::Instance->timeTrevel_window.get()));
            EXPECT_EQ(AdsController::Instance->tempSecTimeTrevel, Cell(FirstDayOf(kind)).valueReward);
        }
    }
}

}  // namespace

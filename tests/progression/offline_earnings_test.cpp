/*
 * Checks what the game pays for time away: when the offer window opens, how the reward is computed
 * and capped, and how it is paid out. Absences are made either by calling OfferForAbsence with a
 * number of seconds or by losing focus, moving the clock and regaining focus. A new game earns 10
 * for each minute away, which the expected sums build on. An open window keeps its reward, so
 * tests close it before making a new offer.
 */
#include <gtest/gtest.h>

#include "core/formatting/date_text.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/reward_fixture.hpp"

using engine::PrefsStore;
using reward_testing::RewardScreenTest;

namespace {

class OfflineEarningsTest : public RewardScreenTest {
protected:
    bool WindowShown() const { return Active(Offline().offlineWindow.get()); }
    // The player leaves, the clock moves on by that many seconds, the player comes back.
    void LeaveAndReturn(std::int64_t seconds) {
        world.engine().SendFocus(false);
        // Setting the clock runs no frames, so the whole step counts as time away. world.Advance
        // would let the game run instead, and that time is not paid.
        world.clock().SetNow(world.clock().Now().AddSeconds(seconds));
        world.engine().SendFocus(true);
    }
};

TEST_F(OfflineEarningsTest, ANewGameShowsNoWindow) {
    EXPECT_FALSE(WindowShown());
    EXPECT_FLOAT_EQ(Ui().CheckOfflineEarnedMoney(), 0) << "no leave time stored yet";
}

TEST_F(OfflineEarningsTest, MoreThanTenSecondsAwayOpenTheWindow) {
    struct Case {
        float seconds;
        bool shown;
    };
    // The limit is exclusive: exactly 10 s opens nothing. The second half repeats this through
    // focus changes with whole seconds, 10 and then 11.
    for (const Case c : {Case{10.0f, false}, Case{10.5f, true}}) {
        SCOPED_TRACE(c.seconds);
        // A window left open by the round before would make the next check pass or fail for the
        // wrong reason.
        Offline().CloseOfflineWindow();
        Offline().OfferForAbsence(c.seconds);
        EXPECT_EQ(WindowShown(), c.shown);
    }
    Offline().CloseOfflineWindow();
    LeaveAndReturn(10);
    EXPECT_FALSE(WindowShown());
    LeaveAndReturn(11);
    EXPECT_TRUE(WindowShown());
}

TEST_F(OfflineEarningsTest, HalfAnHourOfANewGamePays300AndTheWindowSaysSo) {
    LeaveAndReturn(30 * 60);
    ASSERT_TRUE(WindowShown());
    const progression::OfflineEarnings& offline = Offline();
    // 30 minutes at 10 a minute. The button texts below follow from it: five times 300 is 1.50K
    // for gems, twice 300 is 600 for the ad.
    EXPECT_FLOAT_EQ(offline.reward, 300);
    EXPECT_EQ(offline.timeText->text(), "You were away for\n<color=#3286D6>00:30:00</color>");
    EXPECT_EQ(offline.howMuchEarnText->text(), "You earned\n<color=#3286D6>300</color>");
    EXPECT_EQ(offline.howMuchEarnTextInButton->text(), "Get 1.50K");
    EXPECT_EQ(offline.howGetWithVideoText->text(), "Get 600");
    EXPECT_EQ(offline.maxOfflineTimeText->text(), "Max offline time\n01:00:00");
    EXPECT_EQ(offline.maxOfflineGearText->text(), "Offline earnings\n10%");
}

TEST_F(OfflineEarningsTest, TheRewardIsCappedByTheOfflineLimitAndByTheHighestUnlockedLevel) {
    struct Case {
        float seconds;
        float income;
        int unlockedLevel;  // 0: none
        float reward;
    };
    // 7200 s are cut to the one-hour limit, so 60 minutes at 10 give 600. An income of 1e9 would
    // give 3e10 in half an hour, so there the level decides: 1e8 times the unlocked level, with no
    // level counting like the first.
    for (const Case c :
         {Case{7200, 10, 0, 600}, Case{1800, 1e9f, 0, 1e8f}, Case{1800, 1e9f, 3, 3e8f}, Case{1800, 1e9f, 7, 7e8f}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, level " + std::to_string(c.unlockedLevel));
        // All seven keys are written in each round, 1 for the chosen level and 0 for the others,
        // so the level of the round before does not raise the cap.
        for (int level = 1; level <= 7; ++level)
            PrefsStore::SetInt("Gun_" + std::to_string(level), level == c.unlockedLevel);
        GameController::curMoneyInSecond = c.income;
        // Without this the open window would keep the reward of the round before.
        Offline().CloseOfflineWindow();
        EXPECT_FLOAT_EQ(Offline().OfferForAbsence(c.seconds), c.reward);
    }
    EXPECT_EQ(Offline().timeText->text(), "You were away for\n<color=#3286D6>00:30:00</color>")
        << "the whole absence is shown";
}

TEST_F(OfflineEarningsTest, TheRewardUsesTheIncomeAtReturnAndAWindowAlreadyOpenKeepsIt) {
    world.engine().SendFocus(false);
    // The income changes while the player is away, and the new value counts: 30 minutes at 20 give
    // 600, where the old income would give 300.
    GameController::curMoneyInSecond = 20;
    world.clock().SetNow(world.clock().Now().AddSeconds(30 * 60));
    world.engine().SendFocus(true);
    EXPECT_FLOAT_EQ(Offline().reward, 600);
    UiController::x2_speed = 1;
    // Either hour alone would pay 1200 at this income, so a reward still at 600 shows that the
    // open offer was not replaced.
    LeaveAndReturn(60 * 60);
    LeaveAndReturn(60 * 60);
    EXPECT_FLOAT_EQ(Offline().reward, 600) << "two leaves while the window is open keep the first reward";
}

TEST_F(OfflineEarningsTest, TimeTheGameWentOnRunningIsNotAway) {
    world.engine().SendFocus(false);
    world.Advance(30);  // a window in the background: the income tick goes on paying
    world.clock().SetNow(world.clock().Now().AddSeconds(600));
    world.engine().SendFocus(true);
    // Ten minutes at 10. Had the 30 s of running been counted too, the reward would be 105.
    EXPECT_FLOAT_EQ(Offline().reward, 100) << "only the ten minutes the game did not run";
    Offline().CloseOfflineWindow();
    world.engine().SendFocus(false);
    // 60 s is well past the ten-second limit, so only the running time being left out keeps the
    // window shut.
    world.Advance(60);
    world.engine().SendFocus(true);
    EXPECT_FALSE(WindowShown()) << "a minute in the background while running is not an absence";
}

TEST_F(OfflineEarningsTest, AClockSetBackOrAnUnreadableLeaveTimePaysNothingAndIsLogged) {
    struct Case {
        const char* stored;
        const char* logged;
    };
    // Kept in a named string because the case below stores only a pointer into it.
    const std::string future = core::FormatDateTime(world.clock().Now().AddSeconds(3600));
    for (const Case c : {Case{future.c_str(), "lies in the future"}, Case{"yesterday noon", "cannot be read"}}) {
        SCOPED_TRACE(c.stored);
        PrefsStore::SetString("timeWhenClose", c.stored);
        EXPECT_FLOAT_EQ(Ui().CheckOfflineEarnedMoney(), 0);
        EXPECT_FALSE(WindowShown());
        EXPECT_TRUE(world.LogContains(c.logged));
    }
    PrefsStore::SetString("timeWhenClose", "12/31/2025 11:00:00 AM");
    // 600 is the full hour at 10 a minute, so this holds for any current time at least an hour
    // after the stored one.
    EXPECT_FLOAT_EQ(Ui().CheckOfflineEarnedMoney(), 600) << "the older date-time form still reads";
}

TEST_F(OfflineEarningsTest, TheTakeOptionsPayTheirMultipleOnce) {
    struct Case {
        const char* option;
        std::int32_t gems;
        double paid;
        std::int32_t gemsAfter;
        bool windowAfter;
        bool buyMore;
    };
    // The base reward is 300. Both gem options pay it five times for 5 gems, so 20 gems become 15.
    // With 4 gems nothing is paid or taken, the offer stays open and the window to buy more
    // appears. The ad pays twice.
    const Case cases[] = {
        {"plain", 0, 300, 0, false, false}, {"crystals", 20, 1500, 15, false, false},
        {"crystals", 4, 0, 4, true, true},  {"gems x5", 20, 1500, 15, false, false},
        {"gems x5", 4, 0, 4, true, true},   {"ad", 0, 600, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " with " + std::to_string(c.gems) + " gems");
        // Both windows are closed first, since the refused cases leave them open for the next
        // round.
        Ads().buymoreWindow->SetActive(false);
        Offline().CloseOfflineWindow();
        Offline().OfferForAbsence(1800);
        GameController::curGems = c.gems;
        // Money carries over from case to case, so the payment is checked as a difference.
        const double money = GameController::curMoney;
        const std::string option = c.option;
        if (option == "plain") Offline().GetOfllineReward(1);
        if (option == "crystals") Offline().GetRewardWithCrystals();
        if (option == "gems x5") Offline().GetOfllineRewardWithGems(5);
        if (option == "ad") {
            Offline().GetRewardWithAds();
            EXPECT_TRUE(WindowShown()) << "open until the ad completes";
            video->Finish();
        }
        EXPECT_DOUBLE_EQ(GameController::curMoney, money + c.paid);
        EXPECT_EQ(GameController::curGems, c.gemsAfter);
        EXPECT_EQ(WindowShown(), c.windowAfter);
        EXPECT_EQ(Active(Ads().buymoreWindow.get()), c.buyMore);
    }
    video->ready = false;
    Offline().OfferForAbsence(1800);
    // The offer must survive a missing ad, so that the player can still take the reward another
    // way.
    Offline().GetRewardWithAds();
    EXPECT_TRUE(Active(Ads().noInternet_window.get()));
    EXPECT_TRUE(WindowShown());
}

}  // namespace

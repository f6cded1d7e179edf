/*
 * Checks the rewards of the income boost, the time travel, the gem store and the tap boost: when
 * they are granted, what they cost and which window is open afterwards. A reward tied to an ad
 * waits until the test calls Finish on the fixture's video, and ready set to false means that no
 * ad can be shown. Time left, gems, money and income are static members that tests set directly,
 * while timers move only by running frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/reward_fixture.hpp"
#include "progression/store/get_boost_with_gems.hpp"
#include "progression/store/store_panel.hpp"
#include "progression/tap/tap_boost.hpp"

using engine::PrefsStore;
using reward_testing::RewardScreenTest;

namespace {

using BoostsTest = RewardScreenTest;

// The speed window opens and closes by its scale, so this looks at the scale and not at the active
// flag; an empty reference counts as hidden.
bool ShownByScale(const engine::Ref<engine::GameObject>& window) {
    return window && window->transform().localScale().x > 0;
}

// The bar holds 300 s and one ad adds 60. The offer needs less than 240 s left: 239 + 60 still
// fits, while at exactly 240 it is already gone.
TEST_F(BoostsTest, TheSpeedWindowOffersMoreOnlyWhileAWholeFillStillFits) {
    AdsController& ads = Ads();
    EXPECT_FALSE(ShownByScale(ads.speedBoost_window)) << "collapsed when the controller starts";
    struct Case {
        float left;
        bool offered;
    };
    for (const Case c : {Case{250, false}, Case{240, false}, Case{239, true}, Case{0, true}}) {
        SCOPED_TRACE(c.left);
        AdsController::curTimeX2Speed = c.left;
        ads.OpenSpeedBoost_window();
        EXPECT_TRUE(ShownByScale(ads.speedBoost_window));
        EXPECT_TRUE(Active(ads.blackScreen.get()));
        EXPECT_EQ(Active(ads.speedBoost_Button.get()), c.offered);
        EXPECT_FLOAT_EQ(ads.sliderSpeed->fillAmount(), c.left / 300);
        EXPECT_EQ(ads.SpeedWindowTitle->text(), "Watch");
        ads.CloseSpeedBoost_window();
        EXPECT_FALSE(ShownByScale(ads.speedBoost_window));
        EXPECT_FALSE(Active(ads.blackScreen.get()));
    }
}

TEST_F(BoostsTest, TheWatchedBoostDoublesTheIncomeAndRunsDownInScaledTime) {
    AdsController& ads = Ads();
    world.RunFrames(1);
    EXPECT_EQ(UiController::x2_speed, 0);
    ads.OpenSpeedBoost_window();
    ads.GetSpeedBoost();
    EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, 0) << "granted when the ad completes";
    video->Finish();
    EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, 60);
    EXPECT_FALSE(ShownByScale(ads.speedBoost_window));

    // The frame takes 0.5 s off the 60, so the bar shows 59.5 / 300 while the label rounds 59.5 up
    // to a full minute.
    world.frameTime = 0.5f;
    world.RunFrames(1);
    EXPECT_EQ(UiController::x2_speed, 1);
    EXPECT_FLOAT_EQ(ads.sliderSpeed->fillAmount(), 59.5f / 300);
    EXPECT_EQ(ads.speedBoostTimeText->text(), "01:00") << "the time left, in whole seconds up";
    EXPECT_TRUE(Active(ads.speedBoostTimeText->gameObject()));
    const double money = GameController::curMoney;
    world.Advance(2);
    EXPECT_NEAR(GameController::curMoney - money, 2 * 2 * GameController::curMoneyInSecond, 1e-6);
    // Less than one frame is left. The flag follows the time before the frame's length is taken
    // off, so it stays on for this frame and goes off on the next.
    AdsController::curTimeX2Speed = 0.25f;
    world.RunFrames(1);
    EXPECT_EQ(UiController::x2_speed, 1) << "on the frame the time crosses zero";
    world.RunFrames(1);
    EXPECT_EQ(UiController::x2_speed, 0);
    EXPECT_FALSE(Active(ads.speedBoostTimeText->gameObject())) << "hidden when the boost is over";

    video->ready = false;
    ads.GetSpeedBoost();
    EXPECT_TRUE(Active(ads.noInternet_window.get()));
}

// Opening the window at step 3 moves the tutorial to 4, and the grant closes the window, which
// moves it to 5.
TEST_F(BoostsTest, TheTutorialsFreeBoostAddsAMinuteWithoutAnAdAndCountsAsWatched) {
    UseTutorial(3, true);
    AdsController& ads = Ads();
    ads.OpenSpeedBoost_window();
    EXPECT_EQ(ads.SpeedWindowTitle->text(), "Free");
    EXPECT_FALSE(Active(ads.SpeedWindowAdIcon.get()));
    EXPECT_EQ(seams.tutorialStep, 4);
    ads.GetSpeedBoost();
    EXPECT_EQ(video->shows, 0);
    EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, 60);
    EXPECT_EQ(seams.adViews, 1);
    EXPECT_EQ(seams.tutorialStep, 5) << "closing the window at step 4 moves on";
}

// Too few gems leave gems and time as they were; with 12, five are spent and 60 s are added, as
// much as by an ad.
TEST_F(BoostsTest, GemBoostsSpendFiveGemsOrOpenTheBuyMoreWindow) {
    AdsController& ads = Ads();
    GameController::curGems = 4;
    ads.GetSpeedBoostWithGems();
    EXPECT_TRUE(Active(ads.buymoreWindow.get()));
    EXPECT_EQ(GameController::curGems, 4);
    EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, 0);
    GameController::curGems = 12;
    ads.GetSpeedBoostWithGems();
    EXPECT_EQ(GameController::curGems, 7);
    EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, 60);
}

// The offer shows the seconds as given, but whole seconds are stored: 120.5 keeps its fraction in
// the label and becomes 120 for the travel and for the free text.
TEST_F(BoostsTest, TimeTravelOffersShowTheAdOrTheFreeContent) {
    AdsController& ads = Ads();
    struct Case {
        float seconds;
        double stored;
        bool withAd;
        const char* secondsLabel;
    };
    for (const Case c : {Case{300, 300, true, "<color=#fffff> 300 </color>sec"},
                         Case{120.5f, 120, false, "<color=#fffff> 120.5 </color>sec"}}) {
        SCOPED_TRACE(c.seconds);
        ads.OpenTimeTrevel(c.seconds);
        EXPECT_EQ(ads.tempSecTimeTrevel, c.stored);
        EXPECT_TRUE(Active(ads.timeTrevel_window.get()));
        EXPECT_EQ(Active(ads._timeTravelAd.get()), c.withAd);
        EXPECT_EQ(Active(ads._timeTravelNoAd.get()), !c.withAd);
        EXPECT_EQ(Active(ads.timeTrevel_close_bt.get()), c.withAd);
        EXPECT_EQ(ads.timeTrevel_sec_text->text(), c.secondsLabel);
        if (!c.withAd) {
            EXPECT_EQ(ads._timeTravelNoAdText->text(), "120 sec");
        }
        ads.CloseTimeTrevel();
    }
    video->ready = false;
    ads.OpenTimeTrevel(300);
    EXPECT_FALSE(Active(ads.timeTrevel_window.get()));
    EXPECT_TRUE(Active(ads.noInternet_window.get()));
}

TEST_F(BoostsTest, TheResultOpensOnTheFirstFramePastThreeSecondsAndPaysOnlyWhenTaken) {
    AdsController& ads = Ads();
    ads.OpenTimeTrevel(300);
    ads.GetTimeTrevel(300);
    EXPECT_TRUE(Active(ads.timeTrevel_window.get())) << "the ad content waits for its ad";
    ASSERT_TRUE(video->Finish());
    EXPECT_FALSE(Active(ads.timeTrevel_window.get()));
    EXPECT_TRUE(Active(ads.timeTrevel_window_anim.get()));

    // A quarter of a second is exact in binary, so twelve frames add up to exactly 3.0 and the
    // thirteenth, at 3.25, is the first past the limit.
    world.frameTime = 0.25f;
    world.RunFrames(12);
    EXPECT_FALSE(Active(ads.timeTrevel_window_get.get())) << "3.0 s is not past 3";
    world.RunFrames(1);
    EXPECT_TRUE(Active(ads.timeTrevel_window_get.get()));
    EXPECT_FALSE(Active(ads.timeTrevel_window_anim.get()));
    EXPECT_EQ(ads.timeTrevel_window_get_text->text(), "You traveled <color=#3286D6>300 SEC</color> into the future!");
    EXPECT_EQ(ads.timeTrevel_window_howMuch_get_text->text(), "3.00K");

    // Raised after the result text was shown, so the two amounts differ: the text said 300 × 10 =
    // 3000, the award pays 300 × 20 = 6000.
    GameController::curMoneyInSecond = 20;
    const double money = GameController::curMoney;
    ads.GetAward();
    EXPECT_DOUBLE_EQ(GameController::curMoney, money + 300 * 20) << "the income at the moment of the award";
    EXPECT_FALSE(Active(ads.timeTrevel_window_get.get()));
    EXPECT_FALSE(Active(ads.blackScreen.get()));
}

TEST_F(BoostsTest, ATravelSetByAnotherRewardSkipsTheOffer) {
    AdsController& ads = Ads();
    // Seconds that are already stored count as a granted travel, so the animation starts at once
    // and no ad is asked for.
    ads.tempSecTimeTrevel = 200;
    ads.GetTimeTrevel(0);
    EXPECT_TRUE(ads.animState);
    EXPECT_TRUE(Active(ads.timeTrevel_window_anim.get()));
    EXPECT_TRUE(Active(ads.blackScreen.get())) << "the travel's windows stand over the dimming layer";
    EXPECT_EQ(video->shows, 0);
    world.Advance(4);
    ads.GetAward();
    EXPECT_FALSE(Active(ads.blackScreen.get()));
}

// Each successful purchase costs 20 gems: 100 falls to 80 with the money, to 60 and 40 with the
// two spins and to 20 with the travel, which the last check reads.
TEST_F(BoostsTest, StoreItemsSpendTheirGemsAndGrantByKind) {
    using Kind = GetBoostWithGems::typeBoost;
    progression::StorePanel& store = Store();
    AdsController& ads = Ads();
    auto* item = world.engine().CreateObject("Item")->AddComponent<GetBoostWithGems>();
    item->costGems = 20;

    store.OpenStore();
    GameController::curGems = 19;
    item->curType = Kind::earn;
    item->valueReward = 1000;
    const double money = GameController::curMoney;
    item->Buy();
    EXPECT_TRUE(Active(ads.buymoreWindow.get()));
    EXPECT_EQ(GameController::curGems, 19);
    EXPECT_DOUBLE_EQ(GameController::curMoney, money);
    EXPECT_TRUE(store.IsOpen()) << "short of gems the store stays";

    GameController::curGems = 100;
    item->Buy();
    EXPECT_DOUBLE_EQ(GameController::curMoney, money + 1000);
    EXPECT_FALSE(store.IsOpen());

    item->curType = Kind::spin;
    item->valueReward = 3;
    item->Buy();
    EXPECT_EQ(seams.spinsAdded, 3);
    // With the hook empty the turns go to the saved count; 4 after buying 3 means that one turn
    // was counted before them.
    progression::RewardHooks::addSpins = nullptr;
    item->Buy();
    EXPECT_EQ(PrefsStore::GetInt("howSpin", 0), 4) << "without the wheel the turns are stored for it";

    item->curType = Kind::timeTrevel;
    // The fraction is cut, not rounded: 3600.9 becomes 3600.
    item->valueReward = 3600.9;
    video->ready = false;
    item->Buy();
    EXPECT_EQ(ads.tempSecTimeTrevel, 3600);
    EXPECT_TRUE(Active(ads.timeTrevel_window.get())) << "a bought travel needs no ad";
    EXPECT_TRUE(Active(ads._timeTravelNoAd.get()));
    EXPECT_EQ(ads.timeTrevel_sec_text->text(), " <color=#fffff> 3600 </color>sec");
    EXPECT_EQ(GameController::curGems, 20);
}

// The reward's 5 is the length in seconds. The three frame rates show that elapsed time is
// counted, not frames: 2.5 s is half the timer, 4.95 s is still boosted and 5.05 s is over.
TEST_F(BoostsTest, TheTapBoostLastsItsSecondsAtAnyFrameRateAndRestoresTheValueExactly) {
    for (const float frameTime : {1.0f / 60, 1.0f / 144, 1.0f / 30}) {
        SCOPED_TRACE(frameTime);
        world.frameTime = frameTime;
        // 123.4 has no exact float, and multiplying by 100 and dividing again may miss it
        // slightly, so the exact comparison at the end needs the old value put back.
        UiController::cellProduction = 123.4f;
        progression::RewardHooks::LastFlyReward = 5;
        Ui().ProductionMult();
        EXPECT_FLOAT_EQ(UiController::cellProduction, 12340);
        EXPECT_TRUE(Active(Boost()._addMoneyTimer->gameObject()));
        world.Advance(2.5);
        EXPECT_NEAR(Boost()._addMoneyTimer->fillAmount(), 0.5f, 0.02f) << "the timer follows elapsed / duration";
        world.Advance(2.45);
        EXPECT_FLOAT_EQ(UiController::cellProduction, 12340) << "still boosted just before 5 s";
        world.Advance(0.1);
        EXPECT_EQ(UiController::cellProduction, 123.4f);
        EXPECT_FALSE(Active(Boost()._addMoneyTimer->gameObject()));
    }
}

TEST_F(BoostsTest, TheBoostedTapValueNeverReachesTheStore) {
    // Thirty seconds keep the boost running through the save and the quit below, so both happen
    // while the value in memory is 100 times the normal one.
    progression::RewardHooks::LastFlyReward = 30;
    Ui().ProductionMult();
    world.Advance(1.5);  // the income tick saves the wallet meanwhile
    EXPECT_FLOAT_EQ(UiController::cellProduction, 10000);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("cellProduction", 0), 100);
    world.engine().SendQuit();
    world.ReopenStore();
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("cellProduction", 0), 100);
}

}  // namespace

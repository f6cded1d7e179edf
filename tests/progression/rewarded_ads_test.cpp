/*
 * Checks that a completed rewarded ad grants what its purpose promises, once, and that an
 * unfinished one grants nothing. The purpose is a static note set before ShowVideoReward, the
 * scripted ad holds the completion, and Finish runs it. Grants are compared as a whole snapshot of
 * money, gems, boosts and recorded calls, so a side effect on any of these fields shows up too.
 * The later tests cover the tutorial step on taps, the tap upgrade panel and the fallback windows.
 */
#include <gtest/gtest.h>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "production/rewarded_ad_gate.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/offline/offline_earnings.hpp"
#include "progression/reward_fixture.hpp"
#include "progression/store/store_panel.hpp"

using Purpose = AdsController::typeAdsReward;
using reward_testing::RewardScreenTest;

namespace {

// Everything a grant can change.
struct Outcome {
    double money = 0;
    std::int32_t gems = 0;
    float cellProduction = 0;
    float boostSeconds = 0;
    bool travelling = false;
    std::int32_t tapUpgradeCount = 0;
    int spinsStarted = 0;
    int awardsByAngle = 0;
    float spinMultiplier = 0;
    int flyRewards = 0;
    std::int64_t flyReward = 0;
    // The comparison covers all fields, so a grant that also changes something unexpected fails.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

class RewardedAdsTest : public RewardScreenTest {
protected:
    Outcome Now() const {
        // The values follow the order of the fields in Outcome, so a new field needs its value at
        // the same place here.
        return {GameController::curMoney,
                GameController::curGems,
                UiController::cellProduction,
                AdsController::curTimeX2Speed,
                Ads().animState,
                Ads()._AmmoUpgrade.LvlUpgrade(),
                seams.spinsStarted,
                seams.awardsByAngle,
                seams.spinMultiplier,
                seams.flyRewards,
                progression::RewardHooks::LastFlyReward};
    }
};

TEST_F(RewardedAdsTest, EveryPurposeGrantsExactlyItsRewardOnce) {
    struct Case {
        Purpose purpose;
        std::int32_t flyType;
        // Turns the snapshot from before the ad into the expected one. Cases with an empty body
        // expect no change in it.
        void (*expect)(Outcome&);
    };
    // The numbers follow from the inputs set in the loop: the offline reward of 300 is paid twice
    // as 600, and the fly reward of 10 becomes 40 for type 0 but 30 for type 2. The tap upgrade
    // doubles production and sets its count from 2 back to 0.
    const Case cases[] = {
        {Purpose::Time_Trevel, 0, [](Outcome& o) { o.travelling = true; }},
        {Purpose::X2_Speed, 0, [](Outcome& o) { o.boostSeconds += 60; }},
        {Purpose::Offline_Reward, 0, [](Outcome& o) { o.money += 600; }},
        {Purpose::Upgrade_Ammo, 0,
         [](Outcome& o) {
             o.cellProduction *= 2;
             o.tapUpgradeCount = 0;
         }},
        {Purpose::Upgrade_Party, 0, [](Outcome&) {}},
        {Purpose::Upgrade_Anny, 0, [](Outcome&) {}},
        {Purpose::Reward_Fly, 0, [](Outcome&) {}},
        {Purpose::Spin, 0, [](Outcome& o) { o.spinsStarted += 1; }},
        {Purpose::FiveDiamonds, 0, [](Outcome& o) { o.gems += 5; }},
        {Purpose::X2_Reward_LuckySpin, 0,
         [](Outcome& o) {
             o.spinMultiplier = 2;
             o.awardsByAngle += 1;
         }},
        {Purpose::X4_Bonus, 0,
         [](Outcome& o) {
             o.flyReward = 40;
             o.flyRewards += 1;
         }},
        {Purpose::X4_Bonus, 2,
         [](Outcome& o) {
             o.flyReward = 30;
             o.flyRewards += 1;
         }},
        {Purpose::X2_DailyBonus, 0, [](Outcome&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("purpose " + std::to_string(static_cast<int>(c.purpose)) + ", fly type " +
                     std::to_string(c.flyType));
        // The inputs are set again for each case because grants use them up or change them.
        Offline().reward = 300;
        Ads()._AmmoUpgrade.SetLvlUpgrade(2);
        progression::RewardHooks::LastFlyReward = 10;
        progression::RewardHooks::LastFlyRewardType = c.flyType;
        // An earlier travel leaves this true, which would hide whether the current case starts
        // one.
        Ads().animState = false;
        const int views = seams.adViews;
        // Taken after the inputs are set, so that the setup itself does not count as a change.
        Outcome expected = Now();
        c.expect(expected);

        AdsController::curAdsType = c.purpose;
        AdsController::ShowVideoReward();
        ASSERT_TRUE(video->Finish());
        EXPECT_EQ(Now(), expected);
        EXPECT_EQ(seams.adViews, views + 1) << "every completed ad is counted";
        EXPECT_EQ(AdsController::curAdsType, c.purpose) << "the note stays";
        EXPECT_FALSE(video->Finish()) << "one ad, one completion";
        // The refused second completion must leave the outcome as it was.
        EXPECT_EQ(Now(), expected);
    }
}

TEST_F(RewardedAdsTest, TheMusicIsSilencedForTheAdAndComesBackOnlyWithACompletedOne) {
    AdsController::curAdsType = Purpose::FiveDiamonds;
    const std::int32_t gems = GameController::curGems;
    AdsController::ShowVideoReward();
    EXPECT_EQ(seams.volume, std::vector<bool>{true});
    // Closing drops the completion, and the completion is what would have granted the gems,
    // counted the view and restored the music.
    video->CloseEarly();
    EXPECT_EQ(GameController::curGems, gems) << "closed early: nothing granted";
    EXPECT_EQ(seams.adViews, 0);
    EXPECT_EQ(seams.volume, std::vector<bool>{true}) << "and the music stays off";

    AdsController::ShowVideoReward();
    video->Finish();
    EXPECT_EQ(GameController::curGems, gems + 5);
    // The first true belongs to the ad closed early; the second ad adds true at its start and
    // false at its completion.
    EXPECT_EQ(seams.volume, (std::vector<bool>{true, true, false}));

    video->ready = false;
    AdsController::ShowVideoReward();
    // Still the two shows from before, and no further entry for the music.
    EXPECT_EQ(video->shows, 2) << "no ad loaded: nothing at all";
    EXPECT_EQ(seams.volume.size(), 3u);
}

TEST_F(RewardedAdsTest, ACallerCompletionGetsTheMusicBackAndGrantsNothingElse) {
    AdsController::curAdsType = Purpose::FiveDiamonds;
    const std::int32_t gems = GameController::curGems;
    int calls = 0;
    // A callback passed in replaces the grant for the noted purpose: no gems are added and no view
    // is counted.
    AdsController::ShowVideoReward([&] {
        EXPECT_EQ(seams.volume.back(), false) << "the music is back before the callback";
        ++calls;
    });
    video->Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameController::curGems, gems);
    EXPECT_EQ(seams.adViews, 0);
}

TEST_F(RewardedAdsTest, TheUpgradeButtonsAdsGoTheCommonWay) {
    production::RewardedAdGate::curAdsType = production::RewardedAdGate::typeAdsReward::Upgrade_Anny;
    production::RewardedAdGate::ShowVideoReward();
    // The gate has its own purpose type, so its value must arrive as the matching one in
    // AdsController.
    EXPECT_EQ(AdsController::curAdsType, Purpose::Upgrade_Anny);
    ASSERT_TRUE(video->Finish());
    EXPECT_EQ(seams.adViews, 1);
    EXPECT_EQ(seams.volume, (std::vector<bool>{true, false}));
}

TEST_F(RewardedAdsTest, TheThirdTapMovesTheTutorialFromItsFirstStep) {
    UseTutorial(1);
    const double money = GameController::curMoney;
    Ui().ClickAddMoneyButton();
    Ui().ClickAddMoneyButton();
    EXPECT_EQ(seams.tutorialStep, 1);
    Ui().ClickAddMoneyButton();
    EXPECT_EQ(seams.tutorialStep, 2);
    EXPECT_EQ(seams.nextStepCalls, 1);
    // Three taps at 100 each. The tutorial moves on without changing what a tap pays.
    EXPECT_DOUBLE_EQ(GameController::curMoney, money + 300);
    Ui().ClickAddMoneyButton();
    EXPECT_EQ(seams.tutorialStep, 2) << "only step 1 moves";
}

TEST_F(RewardedAdsTest, TheTapUpgradePanelShowsItsPriceAndTheMoneyVariantOnANewGame) {
    Ads().RefreshInfoAmmo();
    EXPECT_EQ(Ads().costUpgrade->text(), "Upgrade\n        16.17K");
    EXPECT_TRUE(Active(Ads().ammoUpgradePanel_money.get()));
    EXPECT_FALSE(Active(Ads().ammoUpgradePanel_ads.get()));
}

// From a million per tap on, a money purchase counts once, so the panel
// alternates two money purchases and one ad (below, the button counts twice).
TEST_F(RewardedAdsTest, TheTapUpgradePanelAlternatesTwoMoneyPurchasesAndOneAd) {
    // Enough money for all purchases, so the panel's choice depends on the purchase count and not
    // on what the player can afford.
    GameController::curMoney = 1e12;
    UiController::cellProduction = 2e6f;
    AdsController& controller = Ads();
    controller.RefreshInfoAmmo();
    struct Press {
        bool withAd;
        float perTapFactor;
    };
    // Starting from 2e6 per tap, two money purchases give 2.04e6 and 2.0808e6, and the ad then
    // doubles that to 4.1616e6. The fourth press shows the cycle starting again with money.
    for (const Press press : {Press{false, 1.02f}, Press{false, 1.02f}, Press{true, 2}, Press{false, 1.02f}}) {
        SCOPED_TRACE(press.withAd ? "ad" : "money");
        ASSERT_EQ(Active(controller.ammoUpgradePanel_ads.get()), press.withAd);
        ASSERT_EQ(Active(controller.ammoUpgradePanel_money.get()), !press.withAd);
        const double before = GameController::curMoney;
        const float perTap = UiController::cellProduction;
        // Read before the press, because the purchase can change what the next one costs.
        const float price = controller._AmmoUpgrade.Price();
        controller.GetUpgradeAmmo();
        if (press.withAd) {
            EXPECT_FLOAT_EQ(UiController::cellProduction, perTap) << "nothing before the ad completes";
            ASSERT_TRUE(video->Finish());
            // A press takes 1 on top of the price. The ad variant has no price, so the 1 is all
            // that goes.
            EXPECT_DOUBLE_EQ(GameController::curMoney, before - 1) << "only the extra 1";
        } else {
            EXPECT_NEAR(GameController::curMoney, before - static_cast<double>(price) - 1, 1.0);
        }
        EXPECT_FLOAT_EQ(UiController::cellProduction, perTap * press.perTapFactor);
        world.Advance(1.0);  // the next money change redraws the panel
    }
}

TEST_F(RewardedAdsTest, TheFallBackWindowsOpenAndCloseWithTheDimmingLayer) {
    AdsController& controller = Ads();
    video->ready = false;
    // With no ad loaded the request opens the connection window and grants nothing.
    controller.GetDiamondsAds();
    EXPECT_TRUE(Active(controller.noInternet_window.get()));
    EXPECT_TRUE(Active(controller.blackScreen.get()));
    controller.CloseNoNInternet_window();
    EXPECT_FALSE(Active(controller.noInternet_window.get()));
    EXPECT_FALSE(Active(controller.blackScreen.get()));

    controller.ShowBuymore();
    EXPECT_TRUE(Active(controller.buymoreWindow.get()));
    controller.CloseBuymoreWindow();
    // Closing this window opens the store, and the frames let it settle before its scroll position
    // is read.
    world.RunFrames(2);
    EXPECT_FALSE(Active(controller.buymoreWindow.get()));
    EXPECT_TRUE(Store().IsOpen());
    EXPECT_NEAR(Store().storePanelSR->verticalNormalizedPosition(), 0.8f, 0.01f) << "at the gems section";
}

}  // namespace

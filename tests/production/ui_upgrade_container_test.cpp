/*
 * Checks the upgrade buttons: global ones that raise offline time, tap production or the gear
 * count, and slot ones that raise the income factor of one slot. A test sets money, network and ad
 * readiness, starts a button with one frame, then calls Upgrade, UpgradeWithAds or SetStateHold
 * and reads the static values, the slot and the saved keys. The count lvlUpgrade links these
 * paths: it sets the price of a slot bonus and decides when a global button offers an ad.
 */
#include <gtest/gtest.h>

#include "core/formatting/money_format.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "production/production_fixture.hpp"
#include "production/rewarded_ad_gate.hpp"
#include "text/localization/localization_controller.hpp"

using engine::PrefsStore;
using production_testing::ProductionTest;
using Type = UiUpgradeContainer::typeUpgrade;

namespace {

class UpgradeButtonTest : public ProductionTest {
protected:
    // The frame lets the button start and fill its price and labels, so tests can read them at
    // once. Without a slot it is meant for the global types.
    UiUpgradeContainer* StartedButton(Type type, UiPartyContainer* slot = nullptr) {
        UiUpgradeContainer* button = AddButton(type, slot);
        world.RunFrames(1);
        return button;
    }
    // Call it before the button is started, so that the bonus text is already looked up in this
    // language. The language is set before the controller is created for the same reason.
    void StartLocalization(const std::string& language) {
        world.engine().application().systemLanguage = language;
        world.engine().CreateObject("Localization")->AddComponent<LocalizationController>();
    }
};

TEST_F(UpgradeButtonTest, PricesOfANewGame) {
    struct Case {
        Type type;
        float price;
    };
    for (const Case c : {Case{Type::offlineCells, 119149.2f}, Case{Type::offlineTime, 216000},
                         Case{Type::tapOnCell, 16168.18f}}) {
        UiUpgradeContainer* button = StartedButton(c.type);
        EXPECT_NEAR(button->curPrice, c.price, 0.1f) << UiUpgradeContainer::TypeName(c.type);
        EXPECT_EQ(TextOf(button->costBt), core::FormattingNum(button->curPrice));
        // This test leaves the money at its starting value, which is below even the cheapest of
        // the three prices.
        EXPECT_FALSE(button->_upgradeButton->interactable()) << "the money before loading buys none of them";
    }
}

TEST_F(UpgradeButtonTest, TheSlotBonusSeriesCostsMoreEachTimeAndHidesAfterTheFourth) {
    StartLocalization("English");
    UiPartyContainer* slot = AddSlot(0, 100);
    UiUpgradeContainer* button = StartedButton(Type::partyUpgrade, slot);
    GameController::curMoney = 1e7;
    const float prices[] = {8161.14f, 26515.63f, 52827.14f, 86149.54f};
    const char* bonuses[] = {"5% more", "10% more", "15% more", "20% more"};
    for (int i = 0; i < 4; ++i) {
        // Price and label are read before the purchase, so they describe the next one: at count 0
        // the label offers 5%, at count 3 it offers 20%.
        EXPECT_NEAR(button->GetPrice(Type::partyUpgrade), prices[i], 0.1f) << i;
        EXPECT_EQ(TextOf(button->percentLvl_label), bonuses[i]);
        button->Upgrade();
    }
    EXPECT_EQ(button->lvlUpgrade, 4);
    // Each of the four purchases adds 0.05, whatever the label says: 1 + 4 × 0.05 = 1.2.
    EXPECT_NEAR(slot->kofUpgrade, 1.2f, 1e-5f);
    EXPECT_TRUE(button->gameObject()->activeSelf());

    const double before = GameController::curMoney;
    button->Upgrade();
    EXPECT_NEAR(before - GameController::curMoney, 125892.54, 0.1) << "the fifth purchase is still charged";
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_TRUE(button->isUse);
    EXPECT_NEAR(slot->kofUpgrade, 1.2f, 1e-5f) << "and only hides the button";
    // The count is stored twice, once under the slot's id and level and once under the type alone.
    // The fifth purchase leaves both at 4.
    EXPECT_EQ(PrefsStore::GetInt("Upgrade_partyUpgrade_0_0", -1), 4);
    EXPECT_EQ(PrefsStore::GetInt("UpgradepartyUpgrade", -1), 4);
    // A stored 0 makes the button count as used up after a restart, and a missing key makes it
    // unused. The fallback of -1 tells the two apart here.
    EXPECT_EQ(PrefsStore::GetInt("isUse_partyUpgrade_0_0", -1), 0) << "written before the purchase marked it used";
}

TEST_F(UpgradeButtonTest, AfterARestartASlotButtonBoughtOnceCountsAsUsedUp) {
    UiPartyContainer* slot = AddSlot(0, 100);
    UiPartyContainer* other = AddSlot(0, 100);
    GameController::curMoney = 1e7;
    StartedButton(Type::partyUpgrade, slot)->Upgrade();

    world.ReopenStore();
    // New buttons stand for the restart: they read the store again for the same slots. Only the
    // first slot has a stored key, although both buttons share the type.
    EXPECT_TRUE(StartedButton(Type::partyUpgrade, slot)->isUse);
    EXPECT_FALSE(StartedButton(Type::partyUpgrade, other)->isUse) << "a missing key reads as unused";
}

TEST_F(UpgradeButtonTest, WithoutNetworkASlotBonusIsGivenButItsPriceDoesNotRise) {
    SetReachable(false);
    UiPartyContainer* slot = AddSlot(0, 100);
    UiUpgradeContainer* button = StartedButton(Type::partyUpgrade, slot);
    GameController::curMoney = 1e7;
    button->Upgrade();
    // The factor grows by 0.05 as usual, but the purchase is not counted, and the price follows
    // the count.
    EXPECT_EQ(button->lvlUpgrade, 0);
    EXPECT_NEAR(slot->kofUpgrade, 1.05f, 1e-6f);
    EXPECT_NEAR(button->GetPrice(Type::partyUpgrade), 8161.14f, 0.1f);
}

TEST_F(UpgradeButtonTest, GlobalUpgradesUpToTheirCaps) {
    struct Case {
        Type type;
        float start, afterOne;
        bool cappedAfter;
    };
    // Offline time grows by a tenth: 45000 + 4500 = 49500, then 54450, which is past its cap. Tap
    // production doubles from 100 but gains only 2% from 1000000. The gear count goes up by one
    // and stops at 100.
    const Case cases[] = {
        {Type::offlineTime, 45000, 49500, false},  {Type::offlineTime, 49500, 54450, true},
        {Type::tapOnCell, 100, 200, false},        {Type::tapOnCell, 1e6f, 1.02e6f, false},
        {Type::tapOnCell, 0.99e8f, 0.99e8f * 1.02f, true}, {Type::offlineCells, 99, 100, true},
    };
    for (const Case& c : cases) {
        const std::string name = UiUpgradeContainer::TypeName(c.type) + " " + std::to_string(c.start);
        // The upgraded values are static and would carry over from the row before, so they are
        // reset first and only then set for this row.
        UiController::ResetStatics();
        if (c.type == Type::offlineTime) UiController::maxTimeOffline = c.start;
        if (c.type == Type::tapOnCell) UiController::cellProduction = c.start;
        if (c.type == Type::offlineCells) UiController::curGear = static_cast<std::int32_t>(c.start);
        // Far more than the prices here, so a button that is disabled afterwards has reached its
        // cap and is not merely too dear.
        GameController::curMoney = 1e15;
        UiUpgradeContainer* button = StartedButton(c.type);
        button->Upgrade();
        const float value = c.type == Type::offlineTime ? UiController::maxTimeOffline
                            : c.type == Type::tapOnCell ? UiController::cellProduction
                                                        : static_cast<float>(UiController::curGear);
        EXPECT_FLOAT_EQ(value, c.afterOne) << name;
        // Brings the button and its label up to date without running a frame.
        button->RefreshInfo();
        EXPECT_EQ(button->_canUpgrade(), !c.cappedAfter) << name;
        EXPECT_EQ(button->_upgradeButton->interactable(), !c.cappedAfter) << name;
        if (c.cappedAfter) {
            EXPECT_EQ(TextOf(button->costBt), "max") << name;
        }
    }
}

TEST_F(UpgradeButtonTest, TheAdButtonIsOfferedAfterTwoPurchasesWhileAnAdIsReady) {
    GameController::curMoney = 1e9;
    UiUpgradeContainer* button = StartedButton(Type::offlineCells);
    EXPECT_FALSE(button->bt_for_ads->activeSelf());
    // The purchase itself goes through without an ad; only the count towards the ad offer stays at
    // 0.
    button->Upgrade();
    EXPECT_EQ(button->lvlUpgrade, 0) << "no ad ready: purchases are not counted";

    SetAdReady(true);
    button->Upgrade();
    EXPECT_EQ(button->lvlUpgrade, 1);
    EXPECT_FALSE(button->bt_for_ads->activeSelf());
    button->Upgrade();
    EXPECT_EQ(button->lvlUpgrade, 2);
    EXPECT_TRUE(button->bt_for_ads->activeSelf());
    EXPECT_EQ(PrefsStore::GetInt("UpgradeofflineCells", -1), 2);

    const std::int32_t gear = UiController::curGear;
    // The fake calls the completion callback inside Show, so the reward has been given when this
    // call returns.
    button->UpgradeWithAds();
    EXPECT_EQ(ads->shows, 1);
    // The global button asks with Upgrade_Party, while a slot bonus asks with Upgrade_Anny in the
    // test below.
    EXPECT_EQ(production::RewardedAdGate::curAdsType, production::RewardedAdGate::typeAdsReward::Upgrade_Party);
    EXPECT_EQ(button->lvlUpgrade, 0) << "the count starts again";
    EXPECT_EQ(UiController::curGear, gear + 1);
    // The fake ad is still ready here, so it is the restarted count that hides the offer.
    EXPECT_FALSE(button->bt_for_ads->activeSelf());
}

TEST_F(UpgradeButtonTest, ASlotBonusTakenWithAnAdIsFreeAndRestartsThePriceSeries) {
    SetAdReady(true);
    UiPartyContainer* slot = AddSlot(0, 100);
    UiUpgradeContainer* button = StartedButton(Type::partyUpgrade, slot);
    GameController::curMoney = 1e7;
    button->Upgrade();
    EXPECT_EQ(button->lvlUpgrade, 1);

    const double money = GameController::curMoney;
    button->UpgradeWithAds();
    EXPECT_EQ(production::RewardedAdGate::curAdsType, production::RewardedAdGate::typeAdsReward::Upgrade_Anny);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_DOUBLE_EQ(GameController::curMoney, money);
    // The first 0.05 was bought with money. The ad adds 0.25 and the normal 0.05 on top, which
    // makes 1.35.
    EXPECT_NEAR(slot->kofUpgrade, 1.05f + 0.25f + 0.05f, 1e-5f);
    EXPECT_EQ(button->lvlUpgrade, 0);
    // With the count back at 0 the next bonus costs as much as the first one did.
    EXPECT_NEAR(button->GetPrice(Type::partyUpgrade), 8161.14f, 0.1f);
}

TEST_F(UpgradeButtonTest, TheAdOnlySlotButtonIsTakenOnce) {
    UiPartyContainer* slot = AddSlot(0, 100);
    UiUpgradeContainer* unready = StartedButton(Type::partyUpgrade_ads, slot);
    unready->Upgrade();
    EXPECT_NEAR(slot->kofUpgrade, 1, 1e-6f) << "without an ad the free purchase changes nothing";
    EXPECT_TRUE(unready->gameObject()->activeSelf());

    SetAdReady(true);
    // A second slot, so nothing stored for the first one can mark this button as used.
    UiPartyContainer* unused = AddSlot(0, 100);
    UiUpgradeContainer* button = StartedButton(Type::partyUpgrade_ads, unused);
    EXPECT_FALSE(button->isUse);
    EXPECT_TRUE(button->bt_for_ads->activeSelf());
    button->Upgrade();
    EXPECT_NEAR(unused->kofUpgrade, 1.05f, 1e-6f);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_TRUE(button->isUse);
}

TEST_F(UpgradeButtonTest, TheAdOnlySlotButtonGivesItsBonusThroughItsAdButton) {
    SetAdReady(true);
    // Show clears the readiness before it calls back, so the reward is given at a moment when no
    // ad is loaded.
    ads->usedUpWhenShown = true;
    UiPartyContainer* slot = AddSlot(0, 100);
    UiUpgradeContainer* button = StartedButton(Type::partyUpgrade_ads, slot);
    const double money = GameController::curMoney;
    button->UpgradeWithAds();
    EXPECT_EQ(ads->shows, 1);
    EXPECT_NEAR(slot->kofUpgrade, 1.05f, 1e-6f) << "the ad is showing, so it is no longer ready";
    EXPECT_DOUBLE_EQ(GameController::curMoney, money);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The fallback is 1, so a result of 0 proves that the key was written.
    EXPECT_EQ(PrefsStore::GetInt(button->SlotUsedKey(), 1), 0) << "used up for later runs";

    SetAdReady(true);
    GameController::curMoney = 1e9;
    UiUpgradeContainer* offline = StartedButton(Type::offlineCells);
    offline->UpgradeWithAds();
    // The count was 0 before the ad too, so this also shows that the purchase given by the ad is
    // not counted.
    EXPECT_EQ(offline->lvlUpgrade, 0) << "a global button's count starts again after its ad";
}

TEST_F(UpgradeButtonTest, APressReleasedWithinOneFrameBuysOnce) {
    GameController::curMoney = 1e9;
    UiUpgradeContainer* button = StartedButton(Type::offlineCells);
    // No frame runs between press and release, so the purchase must come from these calls and not
    // from the repeat in a frame. The gear count starts at 10.
    button->SetStateHold(true);
    button->SetStateHold(false);
    EXPECT_EQ(UiController::curGear, 11);
    world.RunFrames(3);
    EXPECT_EQ(UiController::curGear, 11);

    GameController::curMoney = 0;
    // Needed so that the button notices the missing money before the next press.
    button->RefreshInfo();
    button->SetStateHold(true);
    button->SetStateHold(false);
    EXPECT_EQ(UiController::curGear, 11) << "not affordable";
}

TEST_F(UpgradeButtonTest, TheBonusTextIsInThePlayersLanguage) {
    StartLocalization("German");
    UiPartyContainer* slot = AddSlot(0, 100);
    UiUpgradeContainer* button = StartedButton(Type::partyUpgrade, slot);
    EXPECT_EQ(TextOf(button->percentLvl_label), "5 % mehr");
}

TEST_F(UpgradeButtonTest, HoldingRepeatsEveryFifthOfASecondWhileAffordable) {
    GameController::curMoney = 1e9;
    UiUpgradeContainer* button = StartedButton(Type::offlineCells);
    // Set after the starting frame. Five frames then buy on the first, third and fifth, which
    // takes the gear count from 10 to 13. Unlike a slot, this button repeats without a mouse
    // button being down.
    world.frameTime = 0.1f;
    button->SetStateHold(true);
    world.RunFrames(5);
    EXPECT_EQ(UiController::curGear, 13) << "on the first frame, then every 0.2 s";
    button->SetStateHold(false);
    world.RunFrames(5);
    EXPECT_EQ(UiController::curGear, 13);
}

}  // namespace

/*
 * Buys steps on production slots in a headless world and checks what happens to price, income,
 * labels, saved keys, the opening of later slots and the effects. Slots share static state in
 * UiController and GameController and load their saved values from PrefsStore. A typical test
 * therefore stores values first, then adds slots, sets step size and money, and calls Ready before
 * Upgrade. Ready computes the price for that step size and runs the frame that decides whether the
 * button works.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/anim/animation.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "production/production_fixture.hpp"
#include "production/production_hooks.hpp"

using engine::PrefsStore;
using production_testing::ProductionTest;

namespace {

class SlotTest : public ProductionTest {};

// quantity is the step size bought at once; price and income are for that whole step, not for one
// point.
struct PurchaseCase {
    std::int32_t level;
    std::int32_t id;
    std::int32_t quantity;
    float price;
    float income;
};

class SlotPurchaseTest : public ProductionTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(SlotPurchaseTest, PriceAndIncomeOfOneStep) {
    const PurchaseCase c = GetParam();
    UiPartyContainer* slot = nullptr;
    // A slot's id is its index in the level, so slot 2 needs slots 0 and 1 added first; the
    // pointer ends on the last one.
    for (std::int32_t i = 0; i <= c.id; ++i) slot = AddSlot(c.level, 250);
    // Set before Ready, which prices the step by this size: in slot 0 of level 0 a size of 1 costs
    // 0.45 and a size of 10 costs 4.5.
    UiController::GlobalSecondX = c.quantity;
    GameController::curMoney = 1000;
    Ready(slot);
    EXPECT_FLOAT_EQ(slot->curPrice, c.price);
    // Copied now because the purchase raises the level and with it the price, while the money
    // check below needs the price that was paid.
    const float price = slot->curPrice;

    slot->Upgrade();
    EXPECT_FLOAT_EQ(slot->curProgres, static_cast<float>(c.quantity));
    EXPECT_FLOAT_EQ(slot->countMoneyInSeconds, c.income);
    EXPECT_FLOAT_EQ(GameController::curMoneyInSecond, 10 + c.income);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1000 - static_cast<double>(price));
    // A purchase is one level whatever its size: steps of 1 and of 10 points both end at level 1.
    EXPECT_FLOAT_EQ(slot->lvl, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, SlotPurchaseTest,
                         ::testing::Values(
                             // Slot 0 of level 0: ten points cost 4.5; one point earns 0, raised to 1.
                             PurchaseCase{0, 0, 1, 0.45f, 1}, PurchaseCase{0, 0, 10, 4.5f, 10},
                             // Slot 2 of level 1: 3^3 × 10 × 2^3 × 0.45 = 972; floor(3^1.05 × 2^0.6) × 10 = 40.
                             PurchaseCase{1, 2, 10, 972, 40}));

// A fractional total (step size × steps) shows as whole points, rounded up,
// so the count never reads full while a last, shorter step is still to buy.
TEST_F(SlotTest, TheProgressTextCountsWholePointsOfAFractionalTotal) {
    struct Case {
        float stored;
        float maximum;
        const char* text;
    };
    // The count is cut down while the total is rounded up: 1556.5 of 1566.5 reads 1556/1567.
    const Case cases[] = {{0, 1994.5f, "0/1995"}, {1994, 1994.5f, "1994/1995"}, {30, 250, "30/250"},
                          {1556.5f, 1566.5f, "1556/1567"}, {120, 148664.3f, "120/148665"}};
    std::int32_t level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case the first slot of a level of its own.
        PrefsStore::SetFloat("curProgres0" + std::to_string(level), c.stored);
        UiPartyContainer* slot = AddSlot(level++, c.maximum);
        Ready(slot);
        EXPECT_EQ(TextOf(slot->progress_label), c.text);
    }
}

// With 97 of 100 points, a step of ten has only three left to buy. GetPrice is the price of ten
// points, so the step costs 3 / 10 of it.
TEST_F(SlotTest, TheLastStepIsCappedByTheRemainingPoints) {
    PrefsStore::SetFloat("curProgres00", 97);
    UiPartyContainer* slot = AddSlot(0, 100);
    UiController::GlobalSecondX = 10;
    Ready(slot);
    EXPECT_FLOAT_EQ(slot->curPrice, slot->GetPrice() * 0.3f);

    slot->Upgrade();
    EXPECT_FLOAT_EQ(slot->curProgres, 100);
    EXPECT_FLOAT_EQ(slot->countMoneyInSeconds, 1) << "floor(0.3) × 10 is 0, raised to 1";
    EXPECT_EQ(TextOf(slot->progress_label), "max");
    EXPECT_EQ(TextOf(slot->price_label), "max");
    EXPECT_EQ(TextOf(slot->seconds_label), "max");
    EXPECT_EQ(slot->isFocus, 1);

    // The button follows the slot's state when a frame runs, so one is needed before looking at
    // it.
    world.RunFrames(1);
    EXPECT_FALSE(slot->upgrade_bt->interactable()) << "a complete slot cannot be bought";
    const double money = GameController::curMoney;
    // Called directly, past the disabled button, to show that Upgrade itself refuses a complete
    // slot.
    slot->Upgrade();
    EXPECT_DOUBLE_EQ(GameController::curMoney, money);
}

// Keys end in the slot's id and then its level, so slot 3 of level 0 saves under lvl30. The two
// numbers are joined without a separator: id 12 of level 1 gives lvl121.
TEST_F(SlotTest, APurchaseOfOneHundredPointsRaisesTheLevelByOneAndSavesUnderTheSlotsKeys) {
    for (int i = 0; i < 4; ++i) AddSlot(0, 250);
    UiPartyContainer* slot = UiController::allUiPartyContainers[0][3].get();
    UiController::GlobalSecondX = 100;
    GameController::curMoney = 1e9;
    Ready(slot);
    const float firstPrice = slot->GetPrice();
    slot->Upgrade();

    EXPECT_FLOAT_EQ(slot->lvl, 1);
    EXPECT_FLOAT_EQ(slot->curProgres, 100);
    EXPECT_GT(slot->GetPrice(), firstPrice);
    // The default of -1 tells a key that was not written from a saved zero, which matters for the
    // two zeros below.
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("lvl30", -1), 1);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("curProgres30", -1), 100);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("curPrice_30", -1), slot->curPrice);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("countMoneyInSeconds30", -1), slot->countMoneyInSeconds);
    // Still zero after one purchase, because a step's income moves into the added part when the
    // next step is bought.
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("countMoneyInSecondsAdded30", -1), 0);
    EXPECT_EQ(PrefsStore::GetInt("isFocus30", -1), 0);
    EXPECT_EQ(TextOf(slot->progress_label), "100/250");
    EXPECT_EQ(TextOf(slot->seconds_label), "+100");

    slot->id = 12;
    slot->id_gun = 1;
    EXPECT_EQ(slot->PrefsKey("lvl"), "lvl121");
}

// The rule is money strictly above the price. Ready is not used here, because the money has to be
// set to the computed price before the deciding frame.
TEST_F(SlotTest, MoneyEqualToThePriceDoesNotAllowAPurchase) {
    UiPartyContainer* slot = AddSlot(0, 100);
    world.RunFrames(1);
    slot->RefreshInfo();
    GameController::curMoney = slot->curPrice;
    world.RunFrames(1);
    EXPECT_FALSE(slot->_canUpgrade);
    EXPECT_FALSE(slot->upgrade_bt->interactable());
    slot->Upgrade();
    EXPECT_FLOAT_EQ(slot->curProgres, 0);
    EXPECT_DOUBLE_EQ(GameController::curMoney, static_cast<double>(slot->curPrice));
    EXPECT_TRUE(PrefsStore::HasKey("lvl00")) << "an attempt still saves";

    GameController::curMoney += 0.01;
    world.RunFrames(1);
    EXPECT_TRUE(slot->upgrade_bt->interactable());
}

// With totals of 100, the third slot needs 50 points in the first and 20 in the second; the fourth
// needs 70, 50 and 20 in the three before it. In the current level the first two slots have no
// condition.
TEST_F(SlotTest, OpeningThresholdsOfTheThirdAndFourthSlot) {
    for (int i = 0; i < 4; ++i) AddSlot(0, 100);
    auto& slots = UiController::allUiPartyContainers[0];
    struct Case {
        float p0, p1, p2;
        bool thirdOpen, fourthOpen;
    };
    // The rows after an open one lower a single value by one point, so each threshold is tested on
    // its own and from both sides.
    const Case cases[] = {
        {50, 20, 0, true, false},  {49, 20, 0, false, false}, {50, 19, 0, false, false}, {70, 50, 20, true, true},
        {69, 50, 20, true, false}, {70, 49, 20, true, false}, {70, 50, 19, true, false},
    };
    for (const Case& c : cases) {
        slots[0]->curProgres = c.p0;
        slots[1]->curProgres = c.p1;
        slots[2]->curProgres = c.p2;
        const std::string row = std::to_string(c.p0) + " " + std::to_string(c.p1) + " " + std::to_string(c.p2);
        EXPECT_TRUE(slots[0]->CheckeOpened()) << row;
        EXPECT_TRUE(slots[1]->CheckeOpened()) << row;
        EXPECT_EQ(slots[2]->CheckeOpened(), c.thirdOpen) << row;
        // CheckeOpened also switches the lock and the labels. No frame runs in this loop, so the
        // four checks below must follow this call.
        EXPECT_EQ(slots[3]->CheckeOpened(), c.fourthOpen) << row;
        EXPECT_EQ(slots[3]->blockPanel->activeSelf(), !c.fourthOpen) << row;
        EXPECT_EQ(slots[3]->textForNeedOpen->gameObject()->activeSelf(), !c.fourthOpen) << row;
        EXPECT_EQ(slots[3]->progress_bg->activeSelf(), c.fourthOpen) << row;
        EXPECT_EQ(slots[3]->cost_label->gameObject()->activeSelf(), c.fourthOpen) << row;
    }

    // Only the second slot is short, 49 of 50, so only its part turns red; the text lists the
    // nearest slot first.
    slots[0]->curProgres = 70;
    slots[1]->curProgres = 49;
    slots[2]->curProgres = 20;
    slots[3]->RefreshInfo();
    EXPECT_EQ(TextOf(slots[3]->textForNeedOpen),
              "<color=#00BE3C>Part2 20 | </color><color=#E4252B>Part1 50 | </color><color=#00BE3C>Part0 70  </color>");

    // Index 0 would be open in the current level, so the refusal comes from the level alone.
    UiPartyContainer* otherLevel = AddSlot(1, 100);
    EXPECT_FALSE(otherLevel->CheckeOpened()) << "only the current level's slots are open";
}

// The shares are 25, 50 and 77 percent, cut to a multiple of ten: of 250 they are 62.5, 125 and
// 192.5, which become 60, 120 and 190.
TEST_F(SlotTest, ThresholdsAreWholeTensRoundedDown) {
    struct Case {
        float max, quarter, half, last;
    };
    for (const Case c : {Case{100, 20, 50, 70}, Case{250, 60, 120, 190}, Case{230, 50, 110, 170}}) {
        EXPECT_FLOAT_EQ(UiPartyContainer::Threshold25(c.max), c.quarter) << c.max;
        EXPECT_FLOAT_EQ(UiPartyContainer::Threshold50(c.max), c.half) << c.max;
        EXPECT_FLOAT_EQ(UiPartyContainer::Threshold77(c.max), c.last) << c.max;
    }
}

// The saved 70 and 50 points already meet two of the fourth slot's three conditions, so it opens
// once the held third slot reaches 20.
TEST_F(SlotTest, HoldingRepeatsEveryFifthOfASecondAndStopsWhenTheNextSlotOpens) {
    PrefsStore::SetFloat("curProgres00", 70);
    PrefsStore::SetFloat("curProgres10", 50);
    for (int i = 0; i < 4; ++i) AddSlot(0, 100);
    auto& slots = UiController::allUiPartyContainers[0];
    UiPartyContainer* held = slots[2].get();
    UiPartyContainer* focused = nullptr;
    production::ProductionHooks::focusOnOpendParty = [&](UiPartyContainer& target) { focused = &target; };
    GameController::curMoney = 1e12;
    // At 0.1 s a frame, a repeat every 0.2 s falls on frames 1, 3, 5, 7, 9 and 11: one point after
    // 1 frame, two after 3, six after 11.
    world.frameTime = 0.1f;
    world.RunFrames(1);

    // Repeating needs both this flag and the pressed mouse button.
    held->SetStateHold(true);
    world.input().MouseButton(0, true);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(held->curProgres, 1) << "the first repeat comes on the first frame";
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(held->curProgres, 2);
    world.RunFrames(8);
    EXPECT_FLOAT_EQ(held->curProgres, 6) << "one more every 0.2 s";

    // Five more seconds would be about 25 repeats and bring the slot to 31, so stopping at 20 or
    // 21 proves that the opening ended the hold.
    world.Advance(5);
    EXPECT_FALSE(held->stateHold);
    EXPECT_GE(held->curProgres, 20);
    EXPECT_LE(held->curProgres, 21) << "the hold ends at the next check of the opening rules";
    EXPECT_EQ(focused, slots[3].get());
    EXPECT_EQ(held->isFocus, 1);
    EXPECT_EQ(slots[3]->isFocus, 1);
    EXPECT_TRUE(slots[3]->border->gameObject()->activeSelf()) << "the opened slot is highlighted";
    EXPECT_EQ(PrefsStore::GetInt("isFocus20"), 1);

    const float stopped = held->curProgres;
    world.Advance(1);
    EXPECT_FLOAT_EQ(held->curProgres, stopped) << "the button is still held down";
}

// The hold flag is set but no mouse button is pressed. Ten frames are enough, because a real hold
// buys on its first frame.
TEST_F(SlotTest, AHeldButtonWithoutAPointerDownDoesNotRepeat) {
    UiPartyContainer* slot = AddSlot(0, 100);
    GameController::curMoney = 1e6;
    world.RunFrames(1);
    slot->SetStateHold(true);
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(slot->curProgres, 0);
}

TEST_F(SlotTest, KofUpgradeIsOneAgainAfterARestartWhileTheAddedIncomeKeepsItsValue) {
    UiPartyContainer* slot = AddSlot(0, 100);
    UiController::GlobalSecondX = 10;
    GameController::curMoney = 1e6;
    Ready(slot);
    slot->Upgrade();
    world.RunFrames(1);
    slot->Upgrade();
    EXPECT_FLOAT_EQ(slot->countMoneyInSecondsAdded, 10) << "the first step's income moved into the added part";
    const float baseIncome = GameController::curMoneyInSecond;

    // The factor works on the added part alone: 10 × 1.05 = 10.5, so the total income grows by 0.5
    // and the newest step's income is untouched.
    slot->AddedSeconds(0.05f);
    EXPECT_FLOAT_EQ(slot->kofUpgrade, 1.05f);
    EXPECT_FLOAT_EQ(slot->countMoneyInSecondsAdded, 10.5f);
    EXPECT_FLOAT_EQ(GameController::curMoneyInSecond, baseIncome + 0.5f);
    slot->SavePrefs();

    world.ReopenStore();
    // The new slot must get index 0 again, or it would read other keys than the ones just saved.
    UiController::allUiPartyContainers.clear();
    UiPartyContainer* restarted = AddSlot(0, 100);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(restarted->kofUpgrade, 1);
    EXPECT_FLOAT_EQ(restarted->countMoneyInSecondsAdded, 10.5f);
    EXPECT_FLOAT_EQ(restarted->curProgres, 20);
    EXPECT_FLOAT_EQ(restarted->lvl, 2);
}

TEST_F(SlotTest, DissolveAtNoHalfAndFullProgress) {
    struct Case {
        float progress, dissolve;
    };
    // Loading shows what the frames keep showing, so a slot that never gets a
    // frame (a hidden tab) shows its part as painted as a visible one.
    const Case cases[] = {{0, 1}, {1, 0.792f}, {50, 0.4f}, {100, 0}};
    std::int32_t level = 0;
    for (const Case& c : cases) {
        PrefsStore::SetFloat("curProgres0" + std::to_string(level), c.progress);
        UiPartyContainer* slot = AddSlot(level++, 100);
        slot->curGunMat = std::make_shared<engine::Material>(engine::ShaderKind::Dissolve);
        // Loaded again by hand, because the material was only just attached and loading has to
        // write its amount before any frame runs.
        slot->LoadPrefs();
        EXPECT_FLOAT_EQ(slot->curGunMat->GetFloat("_DissolveAmount", -1), c.dissolve) << c.progress;
        world.RunFrames(1);
        EXPECT_FLOAT_EQ(slot->curGunMat->GetFloat("_DissolveAmount", -1), c.dissolve) << c.progress;
    }
}

// The bad values are of different kinds: negative, too large to price, not a number, infinite,
// outside 0 and 1, and beyond the slot's total. The last is cut to the total, the others fall back
// to their defaults, and each is logged with its key.
TEST_F(SlotTest, GarbledSavedValuesReadAsDefaultsAndLogged) {
    PrefsStore::SetFloat("curProgres00", -5);
    PrefsStore::SetFloat("lvl00", 1e38f);  // would make an infinite price
    PrefsStore::SetFloat("countMoneyInSeconds00", std::numeric_limits<float>::quiet_NaN());
    PrefsStore::SetFloat("countMoneyInSecondsAdded00", std::numeric_limits<float>::infinity());
    PrefsStore::SetFloat("curPrice_00", -1);
    PrefsStore::SetInt("isFocus00", 7);
    PrefsStore::SetFloat("curProgres10", 250);  // beyond the slot's size: cut to it
    UiPartyContainer* slot = AddSlot(0, 100);
    UiPartyContainer* beyond = AddSlot(0, 100);
    slot->LoadPrefs();
    beyond->LoadPrefs();

    EXPECT_FLOAT_EQ(slot->curProgres, 0);
    EXPECT_FLOAT_EQ(slot->lvl, 0);
    EXPECT_FLOAT_EQ(slot->countMoneyInSeconds, 0);
    EXPECT_FLOAT_EQ(slot->countMoneyInSecondsAdded, 0);
    EXPECT_FLOAT_EQ(slot->curPrice, UiPartyContainer::OpeningPrice(0, 0));
    EXPECT_EQ(slot->isFocus, 0);
    EXPECT_TRUE(std::isfinite(slot->GetPrice()));
    EXPECT_FLOAT_EQ(beyond->curProgres, 100);
    for (const char* key : {"curProgres00", "lvl00", "countMoneyInSeconds00", "countMoneyInSecondsAdded00",
                            "curPrice_00", "isFocus00", "curProgres10"}) {
        EXPECT_TRUE(world.LogContains(std::string("\"") + key + "\"")) << key;
    }

    UiPartyContainer* untouched = AddSlot(2, 100);
    untouched->LoadPrefs();
    EXPECT_FLOAT_EQ(untouched->curPrice, UiPartyContainer::OpeningPrice(0, 2)) << "the default of its price key";
    EXPECT_FLOAT_EQ(UiPartyContainer::OpeningPrice(1, 2), 874800) << "2^3 × 50 × 3^7";
}

// The slots differ in index and group: lines has index 0 and group 1 and plays the first clip on
// the pencil, tones has index 1 and group 2 and plays the second on the brush.
TEST_F(SlotTest, APurchaseShowsItsEffectsAndPaintsWithTheGroupsTool) {
    SetUpPool();
    auto clip = [](const std::string& name) {
        auto made = std::make_shared<engine::AnimationClip>(name);
        made->AddPositionKey(0, engine::Vec3(0));
        // The last key makes the clip half a second long, so it is over within the 1.2 s waited
        // below.
        made->AddPositionKey(0.5f, engine::Vec3(1));
        return std::shared_ptr<const engine::AnimationClip>(made);
    };
    auto* picture = world.engine().CreateObject("Picture");
    auto* pencil = world.engine().CreateObject("pencil", picture)->AddComponent<engine::Animation>();
    auto* brush = world.engine().CreateObject("brush", picture)->AddComponent<engine::Animation>();
    UiPartyContainer* lines = AddSlot(0, 100, 1);
    UiPartyContainer* tones = AddSlot(0, 100, 2);
    for (UiPartyContainer* slot : {lines, tones}) {
        slot->pencil = pencil;
        slot->brush = brush;
        slot->allAnimClips = {clip("line0"), clip("tone1")};
        slot->ico->SetSprite(engine::Sprite::Icon("star"));
    }
    UiController::GlobalSecondX = 10;
    GameController::curMoney = 1e6;
    world.RunFrames(1);
    EXPECT_FALSE(pencil->gameObject()->activeSelf()) << "idle tools are put away";
    Ready(lines);
    lines->Upgrade();

    engine::GameObject* pivot = lines->pivotForParticle.get();
    ASSERT_EQ(pivot->childCount(), 1u);
    EXPECT_EQ(pivot->GetChild(0)->name(), "ps_button_click");
    EXPECT_FLOAT_EQ(pivot->GetChild(0)->transform().localScale().x, 0.1f);
    engine::GameObject* button = lines->upgrade_bt->gameObject();
    ASSERT_EQ(button->childCount(), 1u);
    EXPECT_EQ(button->GetChild(0)->GetComponent<engine::Label>()->text(), "+10");
    EXPECT_FLOAT_EQ(button->GetChild(0)->transform().localPosition().z, 10);
    engine::GameObject* icon = lines->ico->gameObject();
    ASSERT_EQ(icon->childCount(), 1u);
    EXPECT_EQ(icon->GetChild(0)->GetComponent<engine::Image>()->sprite(), lines->ico->sprite());
    EXPECT_TRUE(pencil->gameObject()->activeSelf());
    EXPECT_TRUE(pencil->isPlaying());
    EXPECT_EQ(pencil->clip->name, "line0");
    EXPECT_FALSE(brush->gameObject()->activeSelf());

    world.Advance(1.2);
    EXPECT_NEAR(icon->GetChild(0)->transform().localPosition().y, 110.1f, 0.01f) << "the icon flies up";
    EXPECT_NEAR(icon->GetChild(0)->GetComponent<engine::Image>()->color().a, 0, 0.01f) << "and fades out";
    EXPECT_FALSE(pencil->gameObject()->activeSelf()) << "put away once its clip ended";

    Ready(tones);
    tones->Upgrade();
    EXPECT_TRUE(brush->isPlaying());
    EXPECT_EQ(brush->clip->name, "tone1");
    EXPECT_EQ(tones->pivotForParticle->childCount(), 1u);
}

}  // namespace

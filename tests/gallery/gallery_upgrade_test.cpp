/*
 * Covers buying the gallery upgrades: the price curve, the row that shows and sells a level, and
 * the stored price. A row fixes its next price when it is shown and again after a purchase, taking
 * the higher of the curve and a floor that grows with income, and keeps it in the preferences. The
 * tests set wallet and levels first, build a row, call Upgrade, and read back labels, money and
 * stored values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/economy/wallet.hpp"
#include "core/hooks/device_feedback.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "gallery/catalogue/upgrade_cost.hpp"
#include "gallery/crowd/gallery_upgrade_item.hpp"
#include "game/game_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_builder.hpp"

using engine::PrefsStore;
using Type = gallery::UpgradeType;

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

class UpgradeWorld {
public:
    // Builds one wired row, then shows it and runs a frame. Its price is fixed by then, so income
    // and levels must be set before this call.
    Gallery_UpgradeItem& Item(Type type) {
        engine::GameObject* canvas = world.engine().CreateObject("Canvas");
        engine::GameObject* row = world.engine().CreateObject(gallery::UpgradeTypeName(type), canvas);
        // Wired while hidden, as the panel is until the gallery opens.
        row->SetActive(false);
        auto* item = row->AddComponent<Gallery_UpgradeItem>();
        item->_myType = type;
        item->_upgradeButton = engine::UiBuilder::CreateButton(row, "Buy", "", {100, 50});
        item->_costLabel = engine::UiBuilder::CreateLabel(row, "Cost", "", 20, engine::Color::White());
        item->_levelLabel = engine::UiBuilder::CreateLabel(row, "Level", "", 20, engine::Color::White());
        item->_progressValue = engine::UiBuilder::CreateImage(row, "Fill", nullptr);
        row->SetActive(true);
        world.RunFrames(1);
        return *item;
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    gallery::UpgradeLevels levels;
};

TEST(GalleryUpgradeTest, ThePriceCurveOfEachUpgrade) {
    struct Case {
        Type type;
        int level;
        double price;
    };
    // The level 2 prices fit the level 1 price x 2^2.5, or x 2^2.6 for Capacity, rounded to tens:
    // 1500 x 5.657 is about 8485 and becomes 8490. A type outside the enumeration costs 0.
    for (const Case& c : {Case{Type::Tickets, 1, 1500}, Case{Type::Speed, 1, 1000}, Case{Type::Capacity, 1, 1500},
                          Case{Type::Tickets, 2, 8490}, Case{Type::Speed, 2, 5660}, Case{Type::Capacity, 2, 9090},
                          Case{static_cast<Type>(7), 2, 0}}) {
        EXPECT_EQ(GameController::GetGalleryUpgradeCost(c.type, c.level), c.price)
            << static_cast<int>(c.type) << " at " << c.level;
    }
    EXPECT_EQ(GameController::GetGalleryUpgradeCost(Type::Capacity, 100000), kLargest)
        << "a curve past the 32-bit range holds at its limit instead of wrapping to a negative price";
}

TEST(GalleryUpgradeTest, AFreshGameShowsTheCurvesPricesAndTheirLevels) {
    struct Case {
        Type type;
        const char* cost;
    };
    for (const Case& c : {Case{Type::Tickets, "1.5K"}, Case{Type::Speed, "1K"}, Case{Type::Capacity, "1.5K"}}) {
        UpgradeWorld room;
        // An income this small keeps the floor under the curve: for Tickets it is 8 x 1 x 10 = 80
        // against 1500.
        core::Wallet::curMoneyInSecond = 10;
        core::Wallet::curMoney = 1200;
        Gallery_UpgradeItem& item = room.Item(c.type);
        EXPECT_EQ(item._costLabel->text(), c.cost);
        EXPECT_EQ(item._levelLabel->text(), "Lv.1");
        EXPECT_FLOAT_EQ(item._progressValue->fillAmount(), 1.0f / 40);
        EXPECT_EQ(item._upgradeButton->interactable(), c.type == Type::Speed) << "1200 buys only the 1000 one";
        // Showing the row is enough to store its price; no purchase is needed.
        EXPECT_TRUE(PrefsStore::HasKey("needMoney_" + gallery::UpgradeTypeName(c.type)));
    }
}

TEST(GalleryUpgradeTest, BuyingRaisesTheLevelAndFixesTheNextPriceAtLeastAtTheIncomeFloor) {
    UpgradeWorld room;
    core::Wallet::curMoneyInSecond = 1000;
    core::Wallet::curMoney = 2000;
    Gallery_UpgradeItem& item = room.Item(Type::Tickets);
    ASSERT_EQ(item.needMoney(), 8000) << "the floor of 8 s x level 1 x 1000 beats the curve's 1500";
    item.Upgrade();
    EXPECT_EQ(room.levels.Tickets(), 1) << "too little money buys nothing";

    core::Wallet::curMoney = 20000;
    // The money was assigned directly, so the refresh event is raised by hand to let the row
    // notice it.
    core::Wallet::OnRefreshReceived.Invoke();
    item.Upgrade();
    EXPECT_EQ(room.levels.Tickets(), 2);
    // The fixed price of 8000 was taken, not the curve's 1500: 20000 - 8000 = 12000.
    EXPECT_DOUBLE_EQ(core::Wallet::curMoney, 12000);
    EXPECT_EQ(item.needMoney(), 16000) << "the curve's 8490 is below 8 s x level 2 x 1000";
    EXPECT_EQ(PrefsStore::GetInt("needMoney_Tickets"), 16000);
    EXPECT_EQ(item._levelLabel->text(), "Lv.2");

    // At this income the floor would be just 8 x 2 x 1 = 16, yet the price already stored stands.
    core::Wallet::curMoneyInSecond = 1;
    EXPECT_EQ(item.needMoney(), 16000) << "a fixed price does not follow the income";
    // The store can only be emptied whole; the level is put back.
    PrefsStore::DeleteAll();
    room.levels.SetTickets(2);
    EXPECT_EQ(item.needMoney(), 8490) << "without its key the price is fixed anew";
}

TEST(GalleryUpgradeTest, APurchaseTapsSoundsAndFinishesTheTutorialStepOfTheUpgrades) {
    UpgradeWorld room;
    int taps = 0, sounds = 0;
    std::int32_t showed = 0;
    bool hand = true;
    core::DeviceFeedback::lightHaptic = [&] { ++taps; };
    core::DeviceFeedback::playSoundAmmo = [&] { ++sounds; };
    // Reports the upgrades' own step as the current one, so that the purchase completes it.
    core::TutorialSteps::currentStep = [] { return Gallery_UpgradeItem::kTutorialStep; };
    core::TutorialSteps::hideHand = [&] { hand = false; };
    core::TutorialSteps::setTutorialShowed = [&](std::int32_t step) { showed = step; };
    core::Wallet::curMoney = 5000;
    Gallery_UpgradeItem& item = room.Item(Type::Speed);
    item.Upgrade();
    EXPECT_EQ(room.levels.Speed(), 2);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(hand);
    EXPECT_EQ(showed, Gallery_UpgradeItem::kTutorialStep);
}

TEST(GalleryUpgradeTest, LevelFortyIsTheLast) {
    UpgradeWorld room;
    // One level below the last, so a single purchase reaches the end.
    room.levels.SetCapacity(39);
    // Far above the largest price that can be stored, so money cannot be what stops a purchase
    // here.
    core::Wallet::curMoney = 1e15;
    Gallery_UpgradeItem& item = room.Item(Type::Capacity);
    ASSERT_TRUE(item._upgradeButton->interactable());
    item.Upgrade();
    EXPECT_EQ(room.levels.Capacity(), 40);
    EXPECT_EQ(item._costLabel->text(), "MAX");
    EXPECT_FLOAT_EQ(item._progressValue->fillAmount(), 1);
    EXPECT_FALSE(item._upgradeButton->interactable());
    // Called directly, past the disabled button: the method itself has to refuse a level 41.
    item.Upgrade();
    EXPECT_EQ(room.levels.Capacity(), 40);
}

TEST(GalleryUpgradeTest, PricesAreKeptAsClampedThirtyTwoBitInts) {
    struct Case {
        double price;
        std::int32_t stored;
    };
    // Fractions are cut towards zero, so 1234.99 becomes 1234 and -7.9 becomes -7. Values past
    // either end stop at that end, and a NaN becomes 0.
    for (const Case& c : {Case{1e12, kLargest}, Case{-1e12, std::numeric_limits<std::int32_t>::min()},
                          Case{1234.99, 1234}, Case{-7.9, -7}, Case{std::nan(""), 0}}) {
        EXPECT_EQ(gallery::StoredPrice(c.price), c.stored) << c.price;
    }
    UpgradeWorld room;
    // Set before the row is built, since the price is fixed when it is shown. A thousand million a
    // second puts the floor beyond 2147483647, the largest value the store can hold.
    core::Wallet::curMoneyInSecond = 1e9f;
    Gallery_UpgradeItem& item = room.Item(Type::Speed);
    EXPECT_EQ(PrefsStore::GetInt("needMoney_Speed"), kLargest) << "an income floor past the range";
    EXPECT_EQ(item.needMoney(), kLargest);
}

}  // namespace

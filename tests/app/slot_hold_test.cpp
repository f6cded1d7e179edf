// The real game in a real X server: holding the first slot's upgrade button
// with xdotool for three seconds buys progress again and again, and the
// wallet's income and money follow; quick clicks buy once each.

#include <gtest/gtest.h>

#include "harness/window/windowed_game_test.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace {

using namespace std::chrono_literals;

// Where the first slot's upgrade button sits in the 540 × 960 window.
constexpr int kUpgradeButtonX = 442;
constexpr int kUpgradeButtonY = 566;

struct SlotValues {
    float purchases = 0, progress = 0, income = 0;
};

// The game in its own X server, with the first slot's upgrade button under the pointer.
class SlotButtonTest : public app_testing::WindowedGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowedGameTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(StartOnPaintingScreen());
        ASSERT_TRUE(game_->XDo({"mousemove", "--window", game_->window().id, std::to_string(kUpgradeButtonX),
                                std::to_string(kUpgradeButtonY)}));
    }

    // Quits the game the normal way and reads what it saved of the first slot.
    SlotValues QuitAndRead() {
        EXPECT_TRUE(game_->Quit());
        engine::PrefsStore::Open(game_->data() / "prefs.sqlite");
        SlotValues values{engine::PrefsStore::GetFloat("lvl00", 0), engine::PrefsStore::GetFloat("curProgres00", 0),
                          engine::PrefsStore::GetFloat("curMoneyInSecond", 0)};
        engine::PrefsStore::Close();
        return values;
    }
};

TEST_F(SlotButtonTest, HoldingTheUpgradeButtonBuysEveryFifthOfASecond) {
    // One xdotool run, so the hold lasts three seconds however slowly programs start.
    ASSERT_TRUE(game_->XDo({"mousedown", "1", "sleep", "3", "mouseup", "1"}));
    game_->Shot("slot_hold.png");
    const SlotValues slot = QuitAndRead();
    // About fifteen; a machine starved of CPU runs fewer frames in the hold.
    EXPECT_GE(slot.purchases, 6) << "a three-second hold repeats about every 0.2 s";
    EXPECT_LE(slot.purchases, 20);
    EXPECT_EQ(slot.progress, slot.purchases) << "one point per purchase at X1";
    EXPECT_EQ(slot.income, 10 + slot.purchases) << "each point of the first slot adds one per second";
}

// xdotool sends press and release back to back, as many touchpads do.
TEST_F(SlotButtonTest, EveryQuickClickBuysOnce) {
    ASSERT_TRUE(game_->XDo({"click", "--repeat", "5", "--delay", "150", "1"}));
    // The wallet saves its income every second: five purchases make it 15.
    EXPECT_TRUE(game_->WaitForStored("curMoneyInSecond", [](const engine::PrefsValue& v) {
        return std::holds_alternative<float>(v) && std::get<float>(v) >= 15;
    }));
    const SlotValues slot = QuitAndRead();
    EXPECT_EQ(slot.purchases, 5);
    EXPECT_EQ(slot.progress, 5);
}

}  // namespace

/*
 * Checks the money, gems and income: how they are loaded from the preference store, paid by the
 * second, changed by the wallet calls and saved again. The balances are static members, so tests
 * read them directly, and some call LoadPrefs and SavePrefs without creating any object.
 * StartControllers brings up two components together, which loads the store and makes a first
 * payment at once; later payments come as world time advances. Values must be in the store before
 * that start, or before LoadPrefs, to be seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <limits>

#include "core/formatting/general_number.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

using engine::PrefsStore;
using testing_support::TestWorld;

namespace {

class WalletTest : public ::testing::Test {
protected:
    // The controllers' object, as the main scene has it.
    GameController* StartControllers() {
        engine::GameObject* controllers = world.engine().CreateObject("Controllers");
        // The object stays inactive until it has both components, because activation loads the
        // values and pays at once.
        controllers->SetActive(false);
        auto* game = controllers->AddComponent<GameController>();
        controllers->AddComponent<UiController>();
        controllers->SetActive(true);
        return game;
    }

    TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(WalletTest, NewGameStartsWithTheDefaultsAndIsPaidTwiceTheIncomeAtCreation) {
    EXPECT_EQ(GameController::curMoney, 100.0) << "before loading";
    StartControllers();
    // 1000 by default plus one payment of 10 x (1 + 1): the boost counts as running until x2_speed
    // is set to 0 below, after which a second pays 10.
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1020.0);
    EXPECT_EQ(GameController::curGems, 20);
    EXPECT_FLOAT_EQ(GameController::curMoneyInSecond, 10);
    EXPECT_FLOAT_EQ(UiController::cellProduction, 100);
    EXPECT_FLOAT_EQ(UiController::maxTimeOffline, 3600);
    EXPECT_EQ(UiController::curGear, 10);
    EXPECT_EQ(GameController::IdCurGunSelect(), 0);

    world.RunFrames(1);
    EXPECT_EQ(UiController::GlobalSecondX, 1);
    UiController::x2_speed = 0;  // what the boost logic writes from its first frame when idle
    world.Advance(1.0);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1030.0);
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "1030");
}

TEST_F(WalletTest, BoostedTickWithPrestigePays225Percent) {
    PrefsStore::SetFloat("curPrestigeLvl", 25);
    StartControllers();
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1020.0) << "the first payment comes before prestige is loaded";
    EXPECT_FLOAT_EQ(UiController::curPrestigeLvl, 25);
    // With the boost at 1 the tick pays 10 x 2.25 = 22.5; at 0 it would pay 12.5.
    UiController::x2_speed = 1;  // the boost is running
    world.Advance(1.0);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1020.0 + 22.5) << "base x (1 + 1 + 25 %)";
}

TEST_F(WalletTest, StoredMoneyTexts) {
    struct Case {
        const char* stored;
        double expected;
    };
    // Text that is no number, is not finite or is too large in size reads as 1000, while a
    // negative balance such as -250 is kept. The text 1E+19 reads as 0 although the larger 1E+24
    // loads as it stands, so that zero is a case of its own and not an upper limit.
    const Case cases[] = {{"1E+19", 0}, {"9.9E+18", 9.9e18}, {"1.5E+16", 1.5e16}, {"12.5", 12.5},
                          {"lots", 1000}, {"NaN", 1000},      {"", 1000}, {"Infinity", 1000}, {"-Infinity", 1000},
                          {"-250", -250}, {"1E+301", 1000}, {"1E+24", 1e24}, {"-2E+24", 1000}};
    for (const auto& c : cases) {
        PrefsStore::SetString("curMoney", c.stored);
        GameController::LoadPrefs();
        EXPECT_DOUBLE_EQ(GameController::curMoney, c.expected) << c.stored;
    }
    EXPECT_TRUE(world.LogContains("\"lots\""));
}

TEST_F(WalletTest, MoneyAbove1E15IsStoredInExponentFormAndReadBackEqual) {
    GameController::LoadPrefs();
    GameController::curMoney = 1.5e16;
    GameController::SavePrefs();
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "1.5E+16");
    // Reopens the store so that the load works on what was saved. The comparison below is exact:
    // the exponent text must give back the same double.
    world.ReopenStore();
    GameController::LoadPrefs();
    EXPECT_EQ(GameController::curMoney, 1.5e16);
}

constexpr float kFloatInfinity = std::numeric_limits<float>::infinity();
constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();

// A stored value out of its range reads as the default, with a warning naming
// key and value; a value in range reads as stored.
TEST_F(WalletTest, StoredEconomyValuesOutsideTheirRangeReadAsDefaults) {
    struct FloatCase {
        const char* key;
        float stored;
        const float* loaded;
        float expected;
    };
    // Values are refused for size as well as for being infinite or NaN: 3e38 is finite but reads
    // as 10. A pointer to the static lets one loop serve different fields.
    const FloatCase floats[] = {
        {"curMoneyInSecond", kFloatNaN, &GameController::curMoneyInSecond, 10},
        {"curMoneyInSecond", 3e38f, &GameController::curMoneyInSecond, 10},
        {"curMoneyInSecond", -1e9f, &GameController::curMoneyInSecond, 10},
        {"curMoneyInSecond", 12345, &GameController::curMoneyInSecond, 12345},
        {"maxTimeOffline", kFloatInfinity, &UiController::maxTimeOffline, 3600},
        {"maxTimeOffline", -60, &UiController::maxTimeOffline, 3600},
        {"maxTimeOffline", 54450, &UiController::maxTimeOffline, 54450},
        {"cellProduction", -kFloatInfinity, &UiController::cellProduction, 100},
        {"cellProduction", -5, &UiController::cellProduction, 100},
        {"cellProduction", 1.02e8f, &UiController::cellProduction, 1.02e8f},
    };
    for (const auto& c : floats) {
        // Puts UiController's statics back, so a value loaded by the case before cannot pass for
        // this one.
        UiController::ResetStatics();
        PrefsStore::SetFloat(c.key, c.stored);
        GameController::LoadPrefs();
        EXPECT_EQ(*c.loaded, c.expected) << c.key << " = " << c.stored;
        PrefsStore::DeleteAll();
    }

    struct IntCase {
        const char* key;
        std::int32_t stored;
        const std::int32_t* loaded;
        std::int32_t expected;
    };
    const IntCase ints[] = {
        {"curGear", -3, &UiController::curGear, 10},
        {"curGear", 1000, &UiController::curGear, 10},
        {"curGear", 100, &UiController::curGear, 100},
        {"curGems", -40, &GameController::curGems, -40},  // a balance below zero is allowed
    };
    for (const auto& c : ints) {
        PrefsStore::SetInt(c.key, c.stored);
        GameController::LoadPrefs();
        EXPECT_EQ(*c.loaded, c.expected) << c.key << " = " << c.stored;
        PrefsStore::DeleteAll();
    }

    // The log collects over all the cases above, so the keys and some refused values are looked
    // for once at the end.
    for (const char* key : {"curMoneyInSecond", "3E+38", "maxTimeOffline", "-60", "cellProduction", "curGear", "1000"}) {
        EXPECT_TRUE(world.LogContains(key)) << key;
    }
    EXPECT_FALSE(world.LogContains("-40")) << "a negative gem count is no fault";
}

TEST_F(WalletTest, PrestigeValuesOutsideTheirRangeReadAsDefaults) {
    struct Case {
        const char* key;
        float stored;
        float expected;
    };
    const Case cases[] = {
        {"curPrestigeLvl", kFloatInfinity, 0}, {"curPrestigeLvl", -1e9f, 0}, {"curPrestigeLvl", 25, 25},
        {"tempPrestige", -kFloatInfinity, 0},  {"tempPrestige", 7, 7},        {"PR_time", 1e30f, 0},
        {"PR_time", 42, 42},
    };
    for (const auto& c : cases) {
        PrefsStore::DeleteAll();
        PrefsStore::SetFloat(c.key, c.stored);
        // These values are loaded when a UiController is activated, so each case makes its own
        // object. tempPrestige is an instance member and is read through ui, unlike the two
        // statics.
        engine::GameObject* controllers = world.engine().CreateObject("Controllers");
        controllers->SetActive(false);
        auto* ui = controllers->AddComponent<UiController>();
        controllers->SetActive(true);
        const std::string key = c.key;
        const float loaded = key == "curPrestigeLvl" ? UiController::curPrestigeLvl
                             : key == "tempPrestige" ? ui->tempPrestige
                                                     : UiController::PR_time;
        EXPECT_EQ(loaded, c.expected) << c.key << " = " << c.stored;
    }
}

TEST_F(WalletTest, AGarbledPrestigeOrIncomeNoLongerMakesTheMoneyInfinite) {
    PrefsStore::SetFloat("curPrestigeLvl", kFloatInfinity);
    PrefsStore::SetFloat("curMoneyInSecond", 3e38f);
    StartControllers();
    // Several ticks pass, so an infinite factor or income would have reached both the balance and
    // its saved text.
    world.Advance(3.0);
    EXPECT_TRUE(std::isfinite(GameController::curMoney));
    EXPECT_TRUE(std::isfinite(*core::ParseNumber(PrefsStore::GetString("curMoney"))));
}

TEST_F(WalletTest, MoneyAndIncomeThatWouldOverflowKeepTheirLastFiniteValueLoggedOnce) {
    StartControllers();
    world.RunFrames(1);
    const double money = GameController::curMoney;
    // Twice 3e38 is 6e38, beyond the float maximum of about 3.4e38.
    GameController::curMoneyInSecond = 3e38f;  // finite, but a paid tick overflows a float
    world.Advance(2.0);
    EXPECT_EQ(GameController::curMoney, money) << "the overflowing ticks are not paid";
    EXPECT_EQ(PrefsStore::GetString("curMoney"), core::FormatGeneralNumber(money));

    GameController::curMoneyInSecond = kFloatInfinity;
    // This call finds the infinite income, puts back 3e38 and still takes its 1 from the balance.
    GameController::SubtractMoney(1.0f);
    EXPECT_EQ(GameController::curMoneyInSecond, 3e38f) << "the last finite income";
    EXPECT_EQ(GameController::curMoney, money - 1);
    // Two seconds of refused ticks and the repaired income together leave one line, so a lasting
    // overflow does not flood the log.
    const auto overflows = std::count_if(world.logs().begin(), world.logs().end(),
                                         [](const auto& line) { return line.second.find("overflowed") != std::string::npos; });
    EXPECT_EQ(overflows, 1);
}

TEST_F(WalletTest, LongGarbledMoneyTextIsLoggedCut) {
    PrefsStore::SetString("curMoney", std::string(5000, 'x'));
    GameController::LoadPrefs();
    EXPECT_EQ(GameController::curMoney, 1000);
    EXPECT_TRUE(world.LogContains("\"" + std::string(100, 'x') + "…\""));
    // Searching for 101 letters makes sure no other line carries the uncut text.
    EXPECT_FALSE(world.LogContains(std::string(101, 'x')));
}

TEST_F(WalletTest, MoneyChangesRaiseTheRefreshEventAndGemChangesDoNot) {
    StartControllers();
    int refreshes = 0;
    // Subscribing after the start keeps the first payment out of the count, and as no frame runs
    // below, no tick adds to it.
    GameController::OnRefreshReceived.Subscribe([&] { ++refreshes; });
    GameController::AddGems(5);
    GameController::SubstructGems(30);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(GameController::curGems, -5) << "no wallet operation refuses";
    GameController::SubtractMoney(5000.0f);
    GameController::AddMoney(1.0);
    GameController::SubtractMoney(1.0);
    EXPECT_EQ(refreshes, 3);
    EXPECT_LT(GameController::curMoney, 0);
    EXPECT_EQ(PrefsStore::GetInt("curGems"), -5) << "every change saves the economy block";
}

TEST_F(WalletTest, TheGemCounterShowsTheGemsFromTheStartAndAfterEveryChange) {
    engine::GameObject* counter = world.engine().CreateObject("Gems");
    counter->AddComponent<engine::RectTransform>();
    auto* label = counter->AddComponent<engine::Label>();
    engine::GameObject* controllers = world.engine().CreateObject("Controllers");
    controllers->SetActive(false);
    // The label is set before activation, so the start can already fill it. Gem changes raise no
    // refresh event, and no frame runs between a change and its check, so the label has to be
    // updated inside the call itself.
    controllers->AddComponent<GameController>()->counterGems = label;
    controllers->AddComponent<UiController>();
    controllers->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(label->text(), "20");
    GameController::AddGems(5);
    EXPECT_EQ(label->text(), "25");
    GameController::SubstructGems(30);
    EXPECT_EQ(label->text(), "-5");
}

TEST_F(WalletTest, LeavingSavesTheWalletAndTheLeaveTime) {
    StartControllers();
    world.RunFrames(1);
    world.clock().SetNow({2026, 12, 23, 14, 40, 59});
    // A direct write to the static saves nothing by itself; the pause has to store it. No frame
    // runs in between, so no payment changes the figure.
    GameController::curMoney = 4242;
    world.engine().SendPause(true);
    world.ReopenStore();
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "4242");
    EXPECT_EQ(PrefsStore::GetString("timeWhenClose"), "2026-12-23 14:40:59");
}

}  // namespace

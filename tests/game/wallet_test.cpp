#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    UiController::x2_speed = 1;  // the boost is running
    world.Advance(1.0);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1020.0 + 22.5) << "base x (1 + 1 + 25 %)";
}

TEST_F(WalletTest, StoredMoneyTexts) {
    struct Case {
        const char* stored;
        double expected;
    };
    const Case cases[] = {{"1E+19", 0}, {"9.9E+18", 9.9e18}, {"1.5E+16", 1.5e16}, {"12.5", 12.5},
                          {"lots", 1000}, {"NaN", 1000},      {"", 1000}};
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
    world.ReopenStore();
    GameController::LoadPrefs();
    EXPECT_EQ(GameController::curMoney, 1.5e16);
}

TEST_F(WalletTest, GarbledSavesStartWithSaneValues) {
    PrefsStore::SetFloat("curMoneyInSecond", std::numeric_limits<float>::quiet_NaN());
    PrefsStore::SetFloat("maxTimeOffline", std::numeric_limits<float>::infinity());
    PrefsStore::SetFloat("cellProduction", -std::numeric_limits<float>::infinity());
    PrefsStore::SetInt("curGems", -40);
    GameController::LoadPrefs();
    EXPECT_FLOAT_EQ(GameController::curMoneyInSecond, 10);
    EXPECT_FLOAT_EQ(UiController::maxTimeOffline, 3600);
    EXPECT_FLOAT_EQ(UiController::cellProduction, 100);
    EXPECT_EQ(GameController::curGems, 0);
    EXPECT_TRUE(world.LogContains("curMoneyInSecond"));
    EXPECT_TRUE(world.LogContains("-40"));
}

TEST_F(WalletTest, MoneyChangesRaiseTheRefreshEventAndGemChangesDoNot) {
    StartControllers();
    int refreshes = 0;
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
    GameController::curMoney = 4242;
    world.engine().SendPause(true);
    world.ReopenStore();
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "4242");
    EXPECT_EQ(PrefsStore::GetString("timeWhenClose"), "2026-12-23 14:40:59");
}

}  // namespace

/*
 * Checks the flying coins and gems: gems carry a value that is paid on arrival, while coins are
 * only for show. Both are spawned through static calls on UiController and then move as frames
 * run. The tests therefore look at the tokens in flight first, advance the world, and compare the
 * balance once they have landed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/effects/coin_controller.hpp"
#include "progression/effects/coin_effects.hpp"
#include "progression/reward_fixture.hpp"

using reward_testing::RewardScreenTest;

namespace {

class CoinEffectsTest : public RewardScreenTest {
protected:
    // Takes only tokens that are active in the hierarchy. An empty result thus means that nothing
    // is in flight, even if retired tokens still exist as objects.
    static std::vector<CoinController*> Flying() {
        std::vector<CoinController*> flying;
        for (CoinController* token : engine::Engine::Current().FindObjectsOfType<CoinController>()) {
            if (token->gameObject()->activeInHierarchy()) flying.push_back(token);
        }
        return flying;
    }
};

TEST_F(CoinEffectsTest, TwelveGemsPayOneEachAsTheyReachTheCounter) {
    const std::int32_t gems = GameController::curGems;
    UiController::CreateCrystal({10, 20, 0}, nullptr, 12);
    world.RunFrames(1);
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 12u);
    for (const CoinController* gem : flying) {
        EXPECT_TRUE(gem->crystal());
        EXPECT_EQ(gem->HardCount, 1);
    }
    // The two steps bracket the flight: nothing is paid up to 2.2 seconds, and within the next
    // half second all twelve gems have landed.
    world.Advance(2.2);
    EXPECT_EQ(GameController::curGems, gems) << "paid on arrival, not before";
    world.Advance(0.5);
    EXPECT_EQ(GameController::curGems, gems + 12);
    EXPECT_EQ(GameController::Instance->counterGems->text(), std::to_string(gems + 12)) << "the counter follows";
    EXPECT_TRUE(Flying().empty()) << "every gem has retired";
}

TEST_F(CoinEffectsTest, ASingleGemStartsExactlyAtItsPointAndCallsBackAtOnce) {
    int calls = 0;
    UiController::CreateCrystal(
        {12.5f, -40, 0}, [&] { ++calls; }, 1);
    // The tokens are read before any frame runs, since the first frame could already move the gem
    // off its starting point.
    const auto flying = Flying();
    ASSERT_EQ(flying.size(), 1u);
    const engine::Vec3 start = flying[0]->transform().position();
    EXPECT_FLOAT_EQ(start.x, 12.5f);
    EXPECT_FLOAT_EQ(start.y, -40);
    world.RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoinEffectsTest, ACoinBurstIsDecorationOnly) {
    const double money = GameController::curMoney;
    UiController::x2_speed = 0;
    // With the income at zero, a change in money could only come from the coins.
    GameController::curMoneyInSecond = 0;  // no income while the coins fly
    UiController::CreateCoin();
    const auto count = Flying().size();
    EXPECT_GE(count, 10u);
    EXPECT_LE(count, 24u);
    world.Advance(4);
    EXPECT_DOUBLE_EQ(GameController::curMoney, money);
    EXPECT_TRUE(Flying().empty());

    // The coin layer is a shared static reference. Once it is reset, both spawners do nothing
    // instead of failing.
    progression::CoinEffects::panelForCoin.Reset();
    UiController::CreateCoin();
    UiController::CreateCrystal({0, 0, 0}, nullptr, 3);
    EXPECT_TRUE(Flying().empty()) << "without the coin layer nothing is spawned";
}

}  // namespace

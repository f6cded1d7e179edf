/*
 * Drives the real game scenes from start to quit with a simulated clock and checks what a player
 * would see. Each test loads a scene by name, advances time, then compares label texts with the
 * static wallet in GameController. The scenes must be registered before a load, which the fixture
 * does before each test body. The wallet is static rather than owned by a scene, so the fixture
 * keeps a GameStateReset beside its world.
 */
#include <gtest/gtest.h>

#include "core/pool/pool_manager.hpp"
#include "device/rate_us/rate_us_controller.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/rich_label.hpp"
#include "scenes/game_scenes.hpp"

using testing_support::TestWorld;

namespace {

struct MainSceneTest : ::testing::Test {
    void SetUp() override {
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
    }
    // A missing object or label yields a marker text with its name instead of a null access, so a
    // renamed label shows up in the failed comparison.
    std::string LabelText(const char* name) {
        engine::GameObject* object = world.engine().Find(name);
        auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "<missing " + std::string(name) + ">";
    }
    TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(MainSceneTest, TheGameStartsThroughTheLoaderAndTheCountersFollowTheWallet) {
    world.engine().LoadScene("Loader");
    world.Advance(5.0);
    EXPECT_EQ(world.engine().GetScene("Loader"), nullptr);
    EXPECT_GT(GameController::curMoney, 1000.0);
    EXPECT_EQ(LabelText("Money"), UiController::FormattingNum(GameController::curMoney));
    EXPECT_EQ(LabelText("GemCount"), "20");
    EXPECT_EQ(LabelText("Income"), "<color=#182F3D>10 / sec</color>");
    EXPECT_EQ(LabelText("MultiplierText"), "1x");
    EXPECT_NE(PoolManager::GetObject("label"), nullptr) << "the pool is up after two seconds";
}

TEST_F(MainSceneTest, QuittingAndStartingAgainKeepsTheWallet) {
    world.engine().LoadScene("Loader");
    world.Advance(3.0);
    // The new game's 20 gems plus these 7 give the 27 expected after the restart. Without the
    // change, a reload that fell back to the starting wallet could pass for gems.
    GameController::AddGems(7);
    const double money = GameController::curMoney;
    world.engine().SendQuit();
    world.ReopenStore();
    GameController::LoadPrefs();
    EXPECT_EQ(GameController::curMoney, money);
    EXPECT_EQ(GameController::curGems, 27);
}

TEST_F(MainSceneTest, WhileOnlyTheCountersTickNoLayoutIsRebuilt) {
    world.engine().LoadScene("Main");
    world.Advance(3.0);
    const auto* layouts = world.engine().GetSystem<engine::LayoutSystem>();
    // Three seconds have let the start settle, so the count taken here is a baseline. The money
    // text must change as well, otherwise a frozen screen would satisfy the rebuild check.
    const std::uint64_t rebuilds = layouts->rebuildCount();
    const std::string money = LabelText("Money");
    world.Advance(2.0);
    EXPECT_NE(LabelText("Money"), money) << "the counters did change";
    EXPECT_EQ(layouts->rebuildCount(), rebuilds);
}

// The prompt comes while the player is busy elsewhere; Escape answers it as "Later".
TEST_F(MainSceneTest, EscapeClosesTheRateUsPanelWithoutRating) {
    world.engine().LoadScene("Main");
    world.Advance(RateUsController::kFirstPrompt + 2);
    const engine::Ref<engine::GameObject> panel = world.engine().Find("RateUsPanel");
    ASSERT_TRUE(panel) << "asked after two minutes";
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::PrefsStore::GetInt(RateUsController::kShownKey), 1) << "asked once, not rated";
}

}  // namespace

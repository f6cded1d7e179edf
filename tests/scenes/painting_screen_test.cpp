#include <gtest/gtest.h>

#include "core/formatting/general_number.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/window_stack.hpp"
#include "production/level_assembly.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "scenes/game_scenes.hpp"

using testing_support::TestWorld;

namespace {

// The real Main scene with the real pictures, driven through the event system.
struct PaintingScreenTest : ::testing::Test {
    void SetUp() override {
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
        world.engine().LoadScene("Main");
        world.Advance(0.5);
    }
    static UiPartyContainer& FirstSlot() { return *UiController::allUiPartyContainers.at(0).at(0); }
    TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(PaintingScreenTest, HoldingTheFirstSlotsButtonBuysAPointEveryFifthOfASecond) {
    UiPartyContainer& slot = FirstSlot();
    ASSERT_TRUE(slot.gameObject()->activeInHierarchy()) << "a new game opens on the lines tab";
    EXPECT_EQ(slot.progress_label->text(), "0/52");
    const double money = GameController::curMoney;

    const engine::Vec2 button = world.CenterOf(slot.upgrade_bt->gameObject());
    world.PointerDown(button);
    world.Advance(2.0);
    world.PointerUp(button);
    world.Advance(0.5);

    // One purchase on the first frame of the hold, then one every 0.2 s.
    EXPECT_NEAR(slot.lvl, 11, 1);
    EXPECT_FLOAT_EQ(slot.curProgres, slot.lvl);
    EXPECT_EQ(slot.progress_label->text(), core::FormatFloat(slot.curProgres) + "/52");
    EXPECT_LT(GameController::curMoney, money) << "the purchases cost more than two seconds of income";
    EXPECT_GT(GameController::curMoneyInSecond, 10);
    const float lvl = slot.lvl;
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(slot.lvl, lvl) << "released, it stops";
}

TEST_F(PaintingScreenTest, TheTabBarSwitchesTheListAndThePictureIsNamed) {
    const auto& slots = UiController::allUiPartyContainers.at(0);
    ASSERT_EQ(slots.size(), 6u);
    auto* ui = UiController::Instance.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->nameGun->text, "Mona Lisa");

    world.Click(ui->allImageChoiseBg_DownPanel[1]->gameObject()->parent());
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kTonesTab);
    for (const auto& slot : slots) {
        SCOPED_TRACE("slot " + std::to_string(slot->id));
        EXPECT_EQ(slot->gameObject()->activeSelf(), slot->id_party == production::kTonesTab);
    }

    world.Click(ui->allImageChoiseBg_DownPanel[3]->gameObject()->parent());
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kUpgradesTab);
    for (std::size_t k = 0; k < ui->allUiUpgradeContainer.size(); ++k) {
        EXPECT_EQ(ui->allUiUpgradeContainer[k]->gameObject()->activeSelf(), k < 3) << "button " << k;
    }

    EXPECT_EQ(ui->secondX_label->text(), "X1");
    world.Click(ui->secondX_label->gameObject()->parent());
    EXPECT_EQ(UiController::GlobalSecondX, 10);
    EXPECT_EQ(ui->secondX_label->text(), "X10");
}

TEST_F(PaintingScreenTest, TheDigitKeysChooseTabsUnlessAWindowIsOpen) {
    const std::pair<engine::Key, std::int32_t> keys[] = {{engine::Key::Alpha2, production::kTonesTab},
                                                         {engine::Key::Alpha4, production::kUpgradesTab},
                                                         {engine::Key::Alpha3, production::kColorsTab},
                                                         {engine::Key::Alpha1, production::kLinesTab}};
    for (const auto& [key, tab] : keys) {
        world.PressKey(key);
        EXPECT_EQ(UiController::curTypeGunPartyInPrefab, tab);
        EXPECT_EQ(UiController::LastCategory(), tab) << "remembered as a click would";
    }
    engine::GameObject* window = engine::UiBuilder::CreateCanvas(world.engine(), "SomeWindow")->gameObject();
    window->AddComponent<engine::StackedWindow>();
    world.PressKey(engine::Key::Alpha2);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kLinesTab) << "the window is in front";
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(window->activeSelf());
    world.PressKey(engine::Key::Alpha2);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kTonesTab);
}

}  // namespace

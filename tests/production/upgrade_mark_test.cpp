/*
 * Checks when the upgrade mark lights up and how the buy-quantity switch moves on, using a live
 * UiController with upgrade buttons from the fixture. The tests write the static balance directly,
 * then call AddMoney or SubtractMoney so that the mark is worked out again. The balance and the
 * quantity are static, so they belong to the classes and not to the controller that each test
 * creates.
 */
#include <gtest/gtest.h>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "production/production_fixture.hpp"

using production_testing::ProductionTest;
using Type = UiUpgradeContainer::typeUpgrade;

namespace {

class UpgradeMarkTest : public ProductionTest {
protected:
    // The object stays inactive until the mark and the label are assigned, so activation finds
    // both references in place. The mark starts hidden, so seeing it active later means the
    // controller turned it on.
    UiController* StartController() {
        engine::GameObject* object = world.engine().CreateObject("Controllers");
        object->SetActive(false);
        auto* controller = object->AddComponent<UiController>();
        controller->exclamationMarkUpgrade = world.engine().CreateObject("mark");
        controller->exclamationMarkUpgrade->SetActive(false);
        controller->secondX_label = world.engine().CreateObject("secondX")->AddComponent<engine::Label>();
        object->SetActive(true);
        return controller;
    }
};

TEST_F(UpgradeMarkTest, MoneyEqualToTheCheapestPriceShowsTheMarkWhileTheButtonStaysNonInteractable) {
    UiController* controller = StartController();
    UiUpgradeContainer* gear = AddButton(Type::offlineCells);
    UiUpgradeContainer* tap = AddButton(Type::tapOnCell);
    controller->allUiUpgradeContainer = {gear, tap};
    world.RunFrames(1);

    GameController::curMoney = static_cast<double>(tap->GetPrice(Type::tapOnCell));
    // Adding zero leaves the balance at exactly the price and only triggers the check. At equality
    // the mark shows, while the button still refuses.
    GameController::AddMoney(0);
    EXPECT_TRUE(controller->exclamationMarkUpgrade->activeSelf());
    EXPECT_FALSE(tap->_upgradeButton->interactable()) << "the button itself wants strictly more";

    GameController::SubtractMoney(1.0);
    EXPECT_FALSE(controller->exclamationMarkUpgrade->activeSelf());

    gear->gameObject()->SetActive(false);
    GameController::curMoney = static_cast<double>(gear->GetPrice(Type::offlineCells));
    GameController::AddMoney(0);
    EXPECT_TRUE(controller->exclamationMarkUpgrade->activeSelf()) << "a hidden button counts too";
}

TEST_F(UpgradeMarkTest, TheBuyQuantitySwitchCyclesThroughItsFourValues) {
    UiController* controller = StartController();
    // The quantity starts at 1, so four switches give 10, 50, 100 and then wrap back to 1.
    const std::int32_t expected[] = {10, 50, 100, 1};
    for (std::int32_t quantity : expected) {
        controller->SwitchSecondAddX();
        EXPECT_EQ(UiController::GlobalSecondX, quantity);
        EXPECT_EQ(controller->secondX_label->text(), "X" + std::to_string(quantity));
    }
    UiController::GlobalSecondX = 7;
    controller->SwitchSecondAddX();
    EXPECT_EQ(UiController::GlobalSecondX, 7) << "a value off the cycle stays";
}

}  // namespace

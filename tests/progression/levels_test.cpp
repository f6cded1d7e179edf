/*
 * Tests the level list: buying a level with money or gems, the look of the list buttons, switching
 * the picture, and the celebration of a finished one. A click on a list button opens the unlock
 * window for a locked level, or selects an open one and closes the list. Ownership and completion
 * are kept in preferences such as Gun_1 and designed_0, which the list and the completion check
 * read again as time passes. Tests that depend on those checks therefore advance the world before
 * looking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gallery/gun_party_prefab.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "production/ui_party_container.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/levels/choise_gun_bt.hpp"
#include "progression/levels/unlock_window.hpp"
#include "progression/progression_fixture.hpp"

using engine::PrefsStore;
using progression_testing::ProgressionSceneTest;

namespace {

class LevelListTest : public ProgressionSceneTest {
protected:
    void SetUp() override { Load(); }

    // Finds the button by its level id, as the order of the found objects need not match the
    // levels. It throws when there is no match, so a test never works with a missing button.
    static ChoiseGunBT& Button(std::int32_t level) {
        for (ChoiseGunBT* button : engine::Engine::Current().FindObjectsOfType<ChoiseGunBT>()) {
            if (button->id == level) return *button;
        }
        throw std::runtime_error("no list button for level " + std::to_string(level));
    }
    // The list buttons share one unlock window, so the reference held by button 1 also serves
    // after a click on button 2.
    static UnlockWindow& Window() { return *Button(1)._UnlockWindow; }
    // The list panel is closed by scale, so its active flag would not show whether it is open.
    static bool Open(const engine::GameObject* object) { return object->transform().localScale().x > 0; }
};

TEST_F(LevelListTest, MoneyMustExceedThePriceWhileGemsMayEqualIt) {
    // This is exactly the price of level 1. The purchase is refused without touching the balance;
    // one more unit lets it through and leaves 1.
    GameController::curMoney = 15'000'000;
    Button(1).ClickMe();
    ASSERT_TRUE(Window().IsOpen());
    EXPECT_EQ(Window().nameGun->text(), UiController::Instance->tempAllGuns[1]->nameGun) << "the picture's own title";
    EXPECT_EQ(Window().costGems->text(), "60");
    Window().BuyGun();
    EXPECT_TRUE(Window().IsOpen()) << "exactly the price is not enough";
    EXPECT_EQ(PrefsStore::GetInt("Gun_1"), 0);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 15'000'000);

    GameController::curMoney = 15'000'001;
    Window().BuyGun();
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(PrefsStore::GetInt("Gun_1"), 1);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1);
    EXPECT_EQ(GameController::IdCurGunSelect(), 1);

    // The unlock picture is chosen when the window opens. That is why the window is closed and the
    // button clicked again after the gems change from 60 to 150.
    GameController::curGems = 60;
    Button(2).ClickMe();
    EXPECT_EQ(Window().unlockBt->sprite(), Window().unlockBt_lock) << "150 gems for level 2";
    Window().CloseMe();
    GameController::curGems = 150;
    Button(2).ClickMe();
    EXPECT_EQ(Window().unlockBt->sprite(), Window().unlockBt_unlock);
    Window().BuyGunWithGems();
    // Gems equal to the price are enough, so the balance ends at exactly 0.
    EXPECT_EQ(GameController::curGems, 0);
    EXPECT_EQ(PrefsStore::GetInt("Gun_2"), 1);
    EXPECT_EQ(GameController::IdCurGunSelect(), 2);
}

TEST_F(LevelListTest, TooFewGemsOpenTheBuyMoreWindow) {
    // One gem short of 60. The unlock window gives way to the buy-more window, and neither the
    // gems nor the ownership change.
    GameController::curGems = 59;
    Button(1).ClickMe();
    Window().BuyGunWithGems();
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_TRUE(Active(AdsController::Instance->buymoreWindow.get()));
    EXPECT_EQ(GameController::curGems, 59);
    EXPECT_EQ(PrefsStore::GetInt("Gun_1"), 0);
}

TEST_F(LevelListTest, ListButtonsShowProgressAndLock) {
    // Progress is filled in on a level that is still locked, to show that the percentage and the
    // lock are independent of each other.
    FillLevel(3, 0.5f);
    Button(3).RefreshInfo();
    EXPECT_EQ(Button(3).proggresText->text(), "50%");
    EXPECT_FLOAT_EQ(Button(3).proggresBar->fillAmount(), 0.5f);
    EXPECT_TRUE(Active(Button(3).icon_block.get()));
    EXPECT_EQ(Button(3).icon->color(), Button(3).nonActiveColor_ico);
    // Levels 0 and 8 are open from the start, with no purchase made in this test.
    for (const std::int32_t open : {0, 8}) {
        EXPECT_FALSE(Active(Button(open).icon_block.get())) << open;
        EXPECT_TRUE(Button(open).isBuyed) << open;
    }
    // Only the preference changes here and RefreshInfo is not called, so the button can learn of
    // it only through the periodic refresh.
    PrefsStore::SetInt("Gun_3", 1);
    world.Advance(0.5);
    EXPECT_FALSE(Active(Button(3).icon_block.get())) << "the list refreshes by itself";
    EXPECT_EQ(Button(3).icon->color(), Button(3).activeColor_ico);
}

TEST_F(LevelListTest, ChoosingAnOpenLevelShowsOnlyItsSlotsAndPictureAndClosesTheList) {
    UiController::Instance->OpenChoiseGunPanel();
    EXPECT_TRUE(Open(UiController::Instance->choiseGunPanel.get()));
    Button(8).ClickMe();
    EXPECT_EQ(GameController::IdCurGunSelect(), 8);
    EXPECT_FALSE(Open(UiController::Instance->choiseGunPanel.get()));
    for (std::size_t level = 0; level < GameController::allGunsCreate.size(); ++level) {
        // Exactly one picture may be active, the chosen one; a second would be drawn together with
        // it.
        EXPECT_EQ(Active(GameController::allGunsCreate[level].get()), level == 8) << level;
        for (const auto& slot : UiController::allUiPartyContainers[level]) {
            if (level != 8) {
                EXPECT_FALSE(Active(slot->gameObject())) << level;
            }
        }
    }
    const auto& slots = UiController::allUiPartyContainers[8];
    // Some slots of the chosen level may stay hidden, so it is enough that one is visible. For the
    // other levels even a single visible slot is an error.
    EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return Active(slot->gameObject()); }));
}

TEST_F(LevelListTest, AnArtPictureIsCelebratedWithThePanelAtOnceAndOnlyOnce) {
    ASSERT_EQ(UiController::Instance->CurrentPicture()->MyType, ArtType::Art);
    FillLevel(0, 1);
    // Completion is checked once a second, so 1.1 seconds are enough for one check to see the full
    // picture.
    world.Advance(1.1);
    EXPECT_TRUE(Active(UiController::Instance->congratulation_panel.get()));
    EXPECT_TRUE(Active(UiController::Instance->confiti_ps->gameObject()));
    EXPECT_NE(TextOf(UiController::Instance->Congratulation_text->gameObject()).find("Mona Lisa"), std::string::npos);
    EXPECT_EQ(PrefsStore::GetInt("designed_0"), 1);
    EXPECT_FALSE(UiController::Instance->_changeLevelLaunched);
    UiController::Instance->CloseCongratulation_panel();
    // Two more checks pass in this time. The picture is still full, so only the stored designed_0
    // flag keeps the panel from opening again.
    world.Advance(2.1);
    EXPECT_FALSE(Active(UiController::Instance->congratulation_panel.get()))
        << "a designed picture is not celebrated again";
}

TEST_F(LevelListTest, APolyPictureHasConfettiWithoutThePanelForFiveSeconds) {
    // Setting the id only changes the selection; ChoiseGun then applies it, so that CurrentPicture
    // returns the new picture.
    GameController::SetIdCurGunSelect(1);
    UiController::Instance->ChoiseGun();
    ASSERT_EQ(UiController::Instance->CurrentPicture()->MyType, ArtType::Poly);
    FillLevel(1, 1);
    // The once-a-second completion check starts it.
    for (int frame = 0; frame < 70 && !UiController::Instance->_changeLevelLaunched; ++frame) world.RunFrames(1);
    ASSERT_TRUE(UiController::Instance->_changeLevelLaunched);
    EXPECT_FALSE(Active(UiController::Instance->congratulation_panel.get()));
    EXPECT_TRUE(Active(UiController::Instance->confiti_ps->gameObject()));
    // The loop above stops on the frame where the change begins, so the five seconds are measured
    // from there. The flag must still be set at 4.9 and be cleared by 5.05.
    world.Advance(4.9);
    EXPECT_TRUE(UiController::Instance->_changeLevelLaunched);
    world.Advance(0.15);
    EXPECT_FALSE(UiController::Instance->_changeLevelLaunched);
    EXPECT_EQ(PrefsStore::GetInt("designed_1"), 1);
}

}  // namespace

/*
 * Checks the prestige points earned by real time, the windows that show them as a multiplier, and
 * the reset that turns them into a lasting level. Points collect in tempPrestige; GetPrestige adds
 * them to curPrestigeLvl, empties them and erases the run's progress. Load starts the game from
 * PrefsStore, so saved values are written before it and live members are changed after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "production/ui_party_container.hpp"
#include "progression/prestige/prestige_text.hpp"
#include "progression/progression_fixture.hpp"

using engine::PrefsStore;
using progression_testing::ProgressionSceneTest;

namespace {

// The label sits directly under the button, so its parent is the object that is shown or hidden.
engine::GameObject* PrestigeButton() { return UiController::Instance->labelOnButton->gameObject()->parent(); }

// A point is worth one percent: 18 gives 1 + 18 / 100 = 1.18.
TEST(PrestigeTextTest, MultipliersAreShortFloatTextsWithAPoint) {
    EXPECT_EQ(progression::PrestigeMultiplierText(1), "1.01x");
    EXPECT_EQ(progression::PrestigeMultiplierText(18), "1.18x") << "never 1.1800001x";
    // A translation with a decimal comma reads with a point, as the numbers do.
    const auto translate = [](const std::string& key) {
        // Only this text has a comma; other keys come back with a space added, so the expected
        // window text shows which keys were asked for.
        return key == "restart" ? std::string("Bonus 0,5: ") : key + " ";
    };
    EXPECT_EQ(progression::PrestigeWindowText(10, 5, translate),
              "<size=64>Bonus 0.5: 1.1x restart_with_x1_ammo </size> \nprestige_multiplier_after_reset 1.15x");
}

class PrestigeTest : public ProgressionSceneTest {
protected:
    // Holds the checks that do not depend on the number of pending points; the callers check only
    // the level it leads to.
    void ResetFromAPlayedGame(float pending);
};

TEST_F(PrestigeTest, SixtyTicksOfRealTimeEarnOnePointAndShowTheButton) {
    Load();
    // Cleared after loading, so that the sixtieth second ends the first whole minute and 59
    // seconds earn nothing yet.
    UiController::PR_time = 0;
    Ui().tempPrestige = 0;
    world.engine().SetTimeScale(0);  // the timer runs on real time
    world.Advance(59.0);
    EXPECT_EQ(Ui().tempPrestige, 0);
    EXPECT_FALSE(Active(PrestigeButton()));
    world.Advance(1.0);
    EXPECT_EQ(Ui().tempPrestige, 1);
    EXPECT_EQ(UiController::PR_time, 0);
    EXPECT_TRUE(Active(PrestigeButton()));
    EXPECT_EQ(Ui().labelOnButton->text(), "1.01x");
}

TEST_F(PrestigeTest, PointsOfAnEarlierRunShowTheButtonAtOnce) {
    PrefsStore::SetFloat("tempPrestige", 3);
    Load();
    EXPECT_TRUE(Active(PrestigeButton()));
    EXPECT_EQ(Ui().labelOnButton->text(), "1.03x");
}

TEST_F(PrestigeTest, WindowComparesNowAndAfterTheReset) {
    Load();
    UiController::curPrestigeLvl = 10;
    Ui().tempPrestige = 5;
    Ui().OpenPrestigeWindow();
    EXPECT_TRUE(Active(Ui().prestigeMain_window.get()));
    EXPECT_TRUE(Active(Ui().blackScreenForWindow.get()));
    // Only the figures are looked for: level 10 is 1.1x now, and 10 + 5 = 15 gives 1.15x after the
    // reset.
    const std::string text = TextOf(Ui().prestigeMain_infoText->gameObject());
    EXPECT_NE(text.find("1.1x"), std::string::npos) << text;
    EXPECT_NE(text.find("1.15x"), std::string::npos) << text;
    // The warning replaces the main window, and closing it also ends the dimming.
    Ui().OpenWarningWindow();
    EXPECT_FALSE(Active(Ui().prestigeMain_window.get()));
    EXPECT_TRUE(Active(Ui().prestigeWarning_window.get()));
    Ui().CloseWarningWindow();
    EXPECT_FALSE(Active(Ui().prestigeWarning_window.get()));
    EXPECT_FALSE(Active(Ui().blackScreenForWindow.get()));
}

TEST_F(PrestigeTest, TheOpenWindowFollowsThePointsEarnedWhileItIsOpen) {
    Load();
    UiController::curPrestigeLvl = 10;
    UiController::PR_time = 0;
    Ui().tempPrestige = 5;
    world.engine().SetTimeScale(0);  // the timer runs on real time
    Ui().OpenPrestigeWindow();
    // One minute earns the sixth point, so the text must move from 1.15x to 1.16x without the
    // window being reopened.
    world.Advance(60.0);
    ASSERT_EQ(Ui().tempPrestige, 6);
    const std::string text = TextOf(Ui().prestigeMain_infoText->gameObject());
    EXPECT_NE(text.find("1.16x"), std::string::npos) << text;
    EXPECT_EQ(text.find("1.15x"), std::string::npos) << "the figure of the minute before: " << text;
}

// A reset from a game with progress everywhere; pending points to bank.
void PrestigeTest::ResetFromAPlayedGame(float pending) {
    PrefsStore::SetFloat("curPrestigeLvl", 10);
    PrefsStore::SetFloat("tempPrestige", pending);
    PrefsStore::SetInt("DaysCount", 4);
    PrefsStore::SetString("LastRewardDate", "2026-01-01 08:00:00");
    PrefsStore::SetInt("curStepTutor", 6);
    PrefsStore::SetInt("_needShowTutorial", 0);
    PrefsStore::SetInt("curGems", 77);
    PrefsStore::SetString("curMoney", "123456789");
    PrefsStore::SetInt("Gun_1", 1);
    PrefsStore::SetInt("CurrentLevel", 1);
    PrefsStore::SetInt("howSpin", 9);
    PrefsStore::SetFloat("cellProduction", 5000);
    Load();
    FillLevel(0, 0.5f);
    // Saved explicitly, so that the store and not only memory holds progress for the reset to
    // erase.
    for (const auto& slot : UiController::allUiPartyContainers[0]) slot->SavePrefs();

    Ui().GetPrestige();

    EXPECT_EQ(Ui().tempPrestige, 0);
    EXPECT_EQ(PrefsStore::GetFloat("tempPrestige", -1), 0);
    // Compares the store with memory; the number itself is checked by the caller.
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("curPrestigeLvl"), UiController::curPrestigeLvl);
    EXPECT_EQ(PrefsStore::GetInt("DaysCount"), 4);
    EXPECT_EQ(PrefsStore::GetString("LastRewardDate"), "2026-01-01 08:00:00");
    EXPECT_EQ(PrefsStore::GetInt("curStepTutor"), 6);
    EXPECT_EQ(PrefsStore::GetInt("_needShowTutorial", 1), 0);
    EXPECT_EQ(GameController::curGems, 77);
    EXPECT_DOUBLE_EQ(GameController::curMoney, 1000) << "a new game's money";
    EXPECT_FLOAT_EQ(UiController::cellProduction, 100);
    // HasKey tells an erased key from one that was set back to a default.
    EXPECT_FALSE(PrefsStore::HasKey("Gun_1"));
    EXPECT_FALSE(PrefsStore::HasKey("howSpin"));
    EXPECT_EQ(GameController::IdCurGunSelect(), 0);
    for (const auto& slot : UiController::allUiPartyContainers[0]) EXPECT_EQ(slot->curProgres, 0);
    EXPECT_TRUE(Active(Ui().LoaderPanelGO.get()));
    EXPECT_FALSE(Active(PrestigeButton()));
    world.Advance(5.2);
    EXPECT_FALSE(Active(Ui().LoaderPanelGO.get())) << "the panel fills, then hides itself";
}

// The saved level of 10 plus the 7 pending points gives 17.
TEST_F(PrestigeTest, ResetBanksThePointsAndKeepsOnlyGemsCalendarAndTutorial) {
    ResetFromAPlayedGame(7);
    EXPECT_FLOAT_EQ(UiController::curPrestigeLvl, 17);
}

TEST_F(PrestigeTest, ResetWithNoPointsKeepsTheBonusAndStillErases) {
    ResetFromAPlayedGame(0);
    EXPECT_FLOAT_EQ(UiController::curPrestigeLvl, 10);
}

}  // namespace

/*
 * Builds the painting screen from small in-test pictures and checks the slots, prices, tabs,
 * scrolling and level changes that come out of it. Most tests write saved values, add levels, call
 * Build and then advance the clock, because the build reads the saved values and the tab, scroll
 * and finish checks happen over time. The slots are reached through static lists of UiController,
 * indexed by level and then by slot, and GameStateReset accompanies each world because that state
 * is static. The last group fills those lists by hand to test the search for the first unfinished
 * level alone.
 */
#include "production/level_assembly.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gallery/gun_party_prefab.hpp"
#include "gallery/picture_fixture.hpp"
#include "gallery/view/frame_poly_reveal.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/anim/animation.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/level_assembly_hooks.hpp"
#include "production/production_hooks.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "scenes/painting_panel.hpp"
#include "scenes/tab_bar.hpp"

using engine::PrefsStore;
using gallery::PartKind;
using gallery::PictureData;

namespace {

// Slot k of a test picture can take 2 × (4 × (k + 1) + 100) points.
float MaxOf(std::int32_t k) { return 2.0f * static_cast<float>(4 * (k + 1) + 100); }

// The painting screen's controllers, list and tab bar as the game builds
// them, over pictures made from small in-test data. Saved values are written
// before Build(), which makes everything live and runs the first frame.
class AssemblyTest : public ::testing::Test {
protected:
    // Both roots are switched off before they get their components, so nothing goes live while the
    // screen is put together and a test can still add levels and saved values.
    AssemblyTest() {
        auto& engine = world.engine();
        controllers = engine.CreateObject("Controllers");
        controllers->SetActive(false);
        game = controllers->AddComponent<GameController>();
        ui = controllers->AddComponent<UiController>();
        canvas = engine.CreateObject("Canvas");
        canvas->SetActive(false);
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
        scenes::BuildPaintingPanel(canvas, *ui);
        scenes::BuildTabBar(canvas, *ui);
    }
    // The position in allGuns is the level number, so the order of these calls decides which level
    // a picture becomes.
    void AddLevel(const PictureData& picture) { game->allGuns.emplace_back(factory.Build(picture)); }
    static PictureData Art(const std::vector<PartKind>& kinds) { return gallery_testing::ArtPicture("Art", kinds); }

    // The canvas goes live before the controllers, so the panel and tab bar are already active
    // when the controllers start. Levels or saved values added after this call come too late for
    // the build.
    void Build() {
        canvas->SetActive(true);
        controllers->SetActive(true);
        world.RunFrames(1);
    }
    // Takes the level first, unlike the saved keys and OpeningPrice, which take the slot first. A
    // level or slot that was not built throws from at() instead of reading past the list.
    static UiPartyContainer* Slot(std::size_t level, std::size_t k) {
        return UiController::allUiPartyContainers.at(level).at(k).get();
    }
    static bool Shown(const engine::Component* component) { return component->gameObject()->activeSelf(); }
    static void SaveProgress(std::int32_t level, std::int32_t k, float progress) {
        // The key joins slot and level without a separator: slot 2 of level 0 is saved under
        // "curProgres20".
        PrefsStore::SetFloat("curProgres" + std::to_string(k) + std::to_string(level), progress);
    }
    // The slot's opening was handled in an earlier run, so it is not focused again.
    static void SaveHandled(std::int32_t level, std::int32_t k) {
        PrefsStore::SetInt("isFocus" + std::to_string(k) + std::to_string(level), 1);
    }
    UiUpgradeContainer* UpgradeOf(std::size_t level, std::size_t k) { return Slot(level, k)->_UpgradeWithMoney.get(); }

    // Declared first because the factory below needs its engine. Members are destroyed in reverse
    // order, so the factory and the reset go while the world still exists.
    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    gallery::PictureFactory factory{world.engine()};
    engine::GameObject* controllers = nullptr;
    engine::GameObject* canvas = nullptr;
    GameController* game = nullptr;
    UiController* ui = nullptr;
};

TEST_F(AssemblyTest, SlotSizesIncomeAndNamesComeFromThePicturesParts) {
    PictureData picture = Art({PartKind::lines, PartKind::colors, PartKind::tones});
    // The step count enters as 5 × (2 + 1) + 100 = 115, and each step is worth 2 points, hence the
    // maximum of 230 checked below.
    picture.parts[2].countSteps = 5;
    picture.parts[2].key = "xy";
    picture.parts[2].name = "Shadows";
    AddLevel(picture);
    Build();

    GunPartyPrefab& gun = *ui->tempAllGuns.at(0);
    const GunPartyInPrefab& third = gun.gunAll_3D_Party[2];
    EXPECT_EQ(third.countSteps, 115);
    // 3^1.4 is about 4.66, so the sum of 14.66 is rounded down to 14.
    EXPECT_FLOAT_EQ(third.countMoneyInSeconds, 14);  // floor(3^1.4 + 10)
    UiPartyContainer* slot = Slot(0, 2);
    EXPECT_FLOAT_EQ(slot->maxProgres, 230);
    EXPECT_FLOAT_EQ(slot->stepProgres, 2);
    EXPECT_EQ(slot->name_label->text(), "Shadows") << "a key of three characters or fewer falls back to the name";
    EXPECT_EQ(slot->id, 2);
    EXPECT_EQ(slot->id_gun, 0);
    EXPECT_EQ(third.selfUiPartyContainer.get(), slot->gameObject());
    ASSERT_NE(slot->curGunMat, nullptr) << "an Art part dissolves through its own material";
    // At no progress the part is fully dissolved.
    EXPECT_FLOAT_EQ(slot->curGunMat->GetFloat("_DissolveAmount"), 1);
    // The slot must hold the very material the renderer draws with. Changing the dissolve on a
    // separate copy would not show in the picture.
    EXPECT_EQ(slot->curGunMat.get(), third.meshRendererParty->drawnMaterial().get());
    EXPECT_EQ(slot->pencil.get(), gun.pencil.get());
    EXPECT_EQ(slot->allAnimClips.size(), 3u);
}

TEST_F(AssemblyTest, OpeningPricesGrowWithSlotAndLevel) {
    for (int level = 0; level < 3; ++level) {
        // The middle level is a Poly picture, to show that prices depend on slot and level, not on
        // the kind of picture.
        AddLevel(level == 1 ? gallery_testing::PolyPicture("Poly", 4) : Art({PartKind::lines, PartKind::colors}));
    }
    Build();
    struct Case {
        std::size_t level, k;
        float price;
    };
    // The four prices fit 50 × (k + 1)³ × (level + 1)⁷. Slot 1 of level 0 costs 50 × 8 = 400, on
    // level 1 it costs 400 × 128 = 51200, and on level 2 it costs 400 × 2187 = 874800.
    for (const Case c : {Case{0, 0, 50}, Case{0, 1, 400}, Case{1, 1, 51200}, Case{2, 1, 874800}}) {
        SCOPED_TRACE("slot " + std::to_string(c.k) + " of level " + std::to_string(c.level));
        const auto k = static_cast<std::int32_t>(c.k);
        const auto level = static_cast<std::int32_t>(c.level);
        EXPECT_FLOAT_EQ(UiPartyContainer::OpeningPrice(k, level), c.price);
        // Started with the level, the slot shows the price of one point at once.
        EXPECT_FLOAT_EQ(Slot(c.level, c.k)->curPrice, UiPartyContainer::StartPrice(k, level) * 0.1f);
    }
    EXPECT_EQ(Slot(1, 0)->curGunMat, nullptr) << "a Poly picture has no dissolving parts";
    EXPECT_EQ(UiController::allGunPartyInPrefab.size(), 3u);
    EXPECT_EQ(ui->tempAllGuns.size(), 3u);
}

TEST_F(AssemblyTest, EachKindIsListedOnItsTabAndACategoryPaintsWithThePencil) {
    AddLevel(Art({PartKind::lines, PartKind::colors, PartKind::tones, PartKind::category}));
    Build();
    // Reads the lists of level 0 only. The entries carry the part's index within the picture, so a
    // filtered list still leads back to the right slot.
    const auto ids = [](const std::vector<std::vector<gallery::PartEntryRef>>& lists) {
        std::vector<std::size_t> found;
        for (const gallery::PartEntryRef& entry : lists.at(0)) found.push_back(entry.index);
        return found;
    };
    EXPECT_EQ(ids(UiController::allGunPartyInPrefab), (std::vector<std::size_t>{0, 1, 2, 3}));
    // The category part shares the list of the lines, so indices 0 and 3 appear together.
    EXPECT_EQ(ids(UiController::allGunPartyInPrefab_butt), (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(ids(UiController::allGunPartyInPrefab_bulk), (std::vector<std::size_t>{2}));
    EXPECT_EQ(ids(UiController::allGunPartyInPrefab_burrel), (std::vector<std::size_t>{1}));
    EXPECT_EQ(Slot(0, 3)->id_party, production::kLinesTab);
    EXPECT_EQ(Slot(0, 1)->id_party, production::kColorsTab);

    // Enough money that the price can't be what stops the upgrade.
    GameController::curMoney = 1e9;
    world.Advance(0.2);  // the lines tab opens and its rows check their price
    UiPartyContainer* category = Slot(0, 3);
    ASSERT_TRUE(Shown(category));
    category->Upgrade();
    EXPECT_FLOAT_EQ(category->curProgres, 1);
    EXPECT_TRUE(category->pencil->isPlaying());
    // Pencil and brush are alternatives: a category draws with the pencil, so the brush has to
    // stay hidden.
    EXPECT_FALSE(category->brush->gameObject()->activeSelf());
}

TEST_F(AssemblyTest, TheLastChosenTabReopensATenthOfASecondAfterTheBuild) {
    // A saved 2 means the tones tab, as the check after the wait confirms, although index 2 in the
    // bar's own lists is the colors tab. The parts are ordered so that tones is slot 1 and colors
    // slot 2.
    PrefsStore::SetInt("LastCategory", 2);
    AddLevel(Art({PartKind::lines, PartKind::tones, PartKind::colors}));
    Build();
    // The build leaves the upgrades tab current, and the saved tab replaces it only after the
    // delay.
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kUpgradesTab) << "the build ends spinning";
    EXPECT_TRUE(UiController::animationCompletedPlayed);
    // Half the delay: the rows of the saved tab are visible already, while the current tab has not
    // changed yet.
    world.Advance(0.05);
    EXPECT_TRUE(Shown(Slot(0, 1))) << "the last tab's rows show from the first frame";
    EXPECT_FALSE(Shown(Slot(0, 0)));

    // In total 0.15 seconds have passed, which is beyond the delay of 0.1.
    world.Advance(0.1);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kTonesTab);
    EXPECT_TRUE(Shown(Slot(0, 1)));
    EXPECT_FALSE(Shown(Slot(0, 0)));
    EXPECT_FALSE(UiController::animationCompletedPlayed);

    // The background image sits inside the tab's button, so the click goes to its parent.
    world.Click(ui->allImageChoiseBg_DownPanel[2]->gameObject()->parent());
    EXPECT_EQ(UiController::LastCategory(), production::kColorsTab);
    EXPECT_TRUE(Shown(Slot(0, 2)));
}

TEST_F(AssemblyTest, SetPartyWithZeroOpensTheTabOfTheFirstUnfinishedSlotOfAnyGroup) {
    // With its only lines slot full, the lines tab has no work left and must be passed over.
    SaveProgress(0, 0, MaxOf(0));
    AddLevel(Art({PartKind::lines, PartKind::colors, PartKind::tones}));
    Build();
    world.Advance(0.2);

    ui->SetParty(0);
    // Slots 1 and 2 are both unfinished. Slot order decides, not the order of the tabs: tones
    // comes before colors in the bar, yet the colors part comes first in the picture.
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kColorsTab);
    EXPECT_EQ(ui->curIdParty, 2);
    EXPECT_TRUE(Shown(Slot(0, 1)));
    EXPECT_FALSE(Shown(Slot(0, 0)));
    EXPECT_FALSE(Shown(Slot(0, 2)));
    // Exactly one tab may look active, so the background, name and icon of the other three are
    // checked for the inactive colors as well.
    for (std::size_t tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        const bool active = tab == 2;
        EXPECT_EQ(ui->allImageChoiseBg_DownPanel[tab]->enabled(), active);
        EXPECT_EQ(ui->allLinkToName_DownPanel[tab]->color(),
                  active ? ui->acitveChoisePartyText : ui->nonAcitveChoisePartyText);
        EXPECT_EQ(ui->allLinkToIcon_DownPanel[tab]->color(),
                  active ? ui->acitveChoisePartyIco : ui->nonAcitveChoisePartyIco);
    }
}

TEST_F(AssemblyTest, ATabWithoutWorkKeepsTheListAtItsTop) {
    // The one row of the lines tab is complete, so opening that tab finds no unfinished slot to
    // scroll to.
    SaveProgress(0, 0, MaxOf(0));
    AddLevel(Art({PartKind::lines, PartKind::colors}));
    Build();
    world.Advance(0.2);

    ui->ChoiseParty(production::kLinesTab);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kLinesTab);
    EXPECT_TRUE(Shown(Slot(0, 0)));
    // Waits long enough for a scroll to have moved the list, if one had been started by mistake.
    world.Advance(0.5);
    EXPECT_NEAR(ui->contentPanelUpgrade->anchoredPosition().y, 0, 0.5f);
}

// One scroll depth on either side of the 350 limit, with the position the list must end at.
struct ScrollCase {
    std::int32_t finished;  // slots complete before the first unfinished one
    float contentY;         // where the list settles
};

class ScrollTest : public AssemblyTest, public ::testing::WithParamInterface<ScrollCase> {};

// Rows are 100 high with 8 between them: row k starts 108 × k below the top.
TEST_P(ScrollTest, TheListScrollsToTheFirstUnfinishedSlotOnlyWhenItLiesDeeperThan350) {
    // With 3 finished rows the target starts at 3 × 108 = 324, within 350, so the list stays at 0.
    // With 4 it starts at 432 and the list moves there.
    const ScrollCase c = GetParam();
    for (std::int32_t k = 0; k < c.finished; ++k) SaveProgress(0, k, MaxOf(k));
    // Runs one further than the loop above, to include the first unfinished slot. Were it not
    // marked as handled, its opening could be focused and move the list for a different reason
    // than the one tested.
    for (std::int32_t k = 0; k <= c.finished; ++k) SaveHandled(0, k);
    // Twelve rows make a list 12 × 108 − 8 = 1288 high, so there is content left below the target
    // row.
    AddLevel(Art(std::vector<PartKind>(12, PartKind::lines)));
    Build();
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(ui->contentPanelUpgrade->anchoredPosition().y, c.contentY);
}

INSTANTIATE_TEST_SUITE_P(Depths, ScrollTest, ::testing::Values(ScrollCase{3, 0}, ScrollCase{4, 432}));

TEST_F(AssemblyTest, ASlotThatJustOpenedBringsItsTabAndScrollsToIt) {
    // Eleven lines parts put slot 6 at row 6 of its tab, and the one colors part provides a
    // different tab to come back from.
    std::vector<PartKind> kinds(11, PartKind::lines);
    kinds.push_back(PartKind::colors);
    AddLevel(Art(kinds));
    Build();
    world.Advance(0.2);
    // Leaves the lines tab first, so that the focus has to switch tabs as well as scroll.
    ui->ChoiseParty(production::kColorsTab);
    UiPartyContainer* target = Slot(0, 6);
    production::ProductionHooks::FocusOnOpendParty(*target);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kLinesTab);
    EXPECT_EQ(target->isFocus, 1);
    // The scroll is gradual: after 0.25 seconds it lies strictly between the start and 6 × 108 =
    // 648, and after 0.55 it has arrived.
    world.Advance(0.25);
    const float halfway = ui->contentPanelUpgrade->anchoredPosition().y;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 648);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(ui->contentPanelUpgrade->anchoredPosition().y, 648) << "row 6 of the lines tab at the top";

    ui->ChoiseParty(production::kColorsTab);
    // The slot's isFocus is 1 by now, so the second call must leave the chosen tab alone.
    production::ProductionHooks::FocusOnOpendParty(*target);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kColorsTab) << "a slot is focused only once";
}

TEST_F(AssemblyTest, TheUpgradesTabShowsASlotsButtonOnceTheSlotIsOpenWithTwentyPoints) {
    // The three slots cover three situations: 30 points with the upgrade unused, 25 points with it
    // used up, and no progress at all.
    SaveProgress(0, 0, 30);
    SaveProgress(0, 1, 25);
    // This key names the level before the slot, the reverse of the progress key. The 0 marks the
    // upgrade of slot 1 as spent, so its 25 points don't help.
    PrefsStore::SetInt("isUse_partyUpgrade_0_1", 0);
    AddLevel(Art({PartKind::lines, PartKind::lines, PartKind::lines}));
    Build();
    world.Advance(0.2);

    ui->ChoiseParty(production::kUpgradesTab);
    // 3 global buttons and 2 for each of the 3 slots make 9.
    ASSERT_EQ(ui->allUiUpgradeContainer.size(), 9u) << "the global three, then a pair per slot";
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(Shown(ui->allUiUpgradeContainer[k].get())) << "global " << k;
    for (std::size_t k = 0; k < 3; ++k) {
        // After the global three, slot k owns entries 3 + 2k and 4 + 2k, money first and ads
        // second. For slot 2 these are 7 and 8.
        EXPECT_EQ(ui->allUiUpgradeContainer[3 + 2 * k].get(), UpgradeOf(0, k));
        EXPECT_EQ(ui->allUiUpgradeContainer[4 + 2 * k].get(), Slot(0, k)->_UpgradeWithAds.get());
    }
    EXPECT_TRUE(Shown(UpgradeOf(0, 0)));
    EXPECT_TRUE(Shown(Slot(0, 0)->_UpgradeWithAds.get())) << "its ad-only partner too";
    EXPECT_FALSE(Shown(UpgradeOf(0, 1))) << "used up in an earlier run";
    EXPECT_FALSE(Shown(UpgradeOf(0, 2))) << "still locked";
    EXPECT_FALSE(Shown(Slot(0, 0)));
    EXPECT_TRUE(UiController::animationCompletedPlayed) << "the picture spins while the upgrades show";

    Slot(0, 0)->curProgres = 19;
    // Visibility is worked out when the tab is opened, so the tab has to be chosen again after
    // each change to the points. 19 and 20 pin the limit as inclusive.
    ui->ChoiseParty(production::kUpgradesTab);
    EXPECT_FALSE(Shown(UpgradeOf(0, 0))) << "open, but below 20 points";
    Slot(0, 0)->curProgres = 20;
    ui->ChoiseParty(production::kUpgradesTab);
    EXPECT_TRUE(Shown(UpgradeOf(0, 0)));
}

TEST_F(AssemblyTest, FullscreenModeTogglesBetweenTheSpinAndTheLastGroupTab) {
    AddLevel(Art({PartKind::lines}));
    Build();
    world.Advance(0.2);
    // The picture has no tones part, so this tab is empty. It must still be the one remembered,
    // which shows that the return does not depend on the tab having rows.
    ui->OpenAllContainersForParty(production::kTonesTab);
    ui->FullscreenMode();
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kUpgradesTab);
    EXPECT_TRUE(UiController::animationCompletedPlayed);
    // The same call goes both ways: from the upgrades tab it returns to the last group tab and
    // ends the spin.
    ui->FullscreenMode();
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kTonesTab);
    EXPECT_FALSE(UiController::animationCompletedPlayed);
}

TEST_F(AssemblyTest, TheTabBarRedrawsItsGroupIconsAndNamesInCapitals) {
    AddLevel(Art({PartKind::lines}));
    Build();
    ui->allLinkToName_DownPanel[0]->SetText("Lines");
    // Cyrillic letters take more than one byte in UTF-8, so capitalising byte by byte with ASCII
    // rules would leave this name unchanged.
    ui->allLinkToName_DownPanel[1]->SetText("Тона");
    ui->allLinkToName_DownPanel[3]->SetText("Upgrades");
    // Cleared so that the sprite check can only pass if the refresh puts the icon back.
    ui->allLinkToIcon_DownPanel[1]->SetSprite(nullptr);
    ui->RefreshDownPanel();
    EXPECT_EQ(ui->allLinkToName_DownPanel[0]->text(), "LINES");
    EXPECT_EQ(ui->allLinkToName_DownPanel[1]->text(), "ТОНА");
    EXPECT_EQ(ui->allLinkToName_DownPanel[3]->text(), "Upgrades") << "only the group tabs' names";
    EXPECT_EQ(ui->allLinkToIcon_DownPanel[1]->sprite(), ui->allIconBulk_DownPanel.front());
    for (const auto& icon : ui->allLinkToIcon_DownPanel) {
        EXPECT_EQ(icon->transform().rect()->sizeDelta(), engine::Vec2(engine::Sprite::kIconSize));
        // The icon keeps its full size in the layout and is drawn at half of it through the scale.
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.5f);
    }
}

TEST_F(AssemblyTest, DeveloperKeyPBringsEverySlotOfTheLevelTenPointsShortOfItsEnd) {
    // The flag is static and would outlast this test's world, so it is switched on for one key
    // press and off again before any check can fail.
    GameController::developerKeys = true;
    AddLevel(Art({PartKind::lines, PartKind::colors}));
    AddLevel(Art({PartKind::lines}));
    Build();
    world.PressKey(engine::Key::P);
    GameController::developerKeys = false;
    // Slot 0 can take 208 points and slot 1 takes 216, so they land on 198 and 206.
    EXPECT_FLOAT_EQ(Slot(0, 0)->curProgres, MaxOf(0) - 10);
    EXPECT_FLOAT_EQ(Slot(0, 1)->curProgres, MaxOf(1) - 10);
    EXPECT_FLOAT_EQ(Slot(1, 0)->curProgres, 0) << "other levels stay";
}

TEST_F(AssemblyTest, AFinishedPictureStartsTheLevelChangeUnlessItWasDesignedBefore) {
    int changes = 0;
    SaveProgress(0, 0, MaxOf(0));
    SaveProgress(1, 0, MaxOf(0));
    // Both levels are saved as complete, and this key is the one difference between them. It is
    // what must keep level 1 from starting a change.
    PrefsStore::SetInt("designed_1", 1);
    AddLevel(Art({PartKind::lines}));
    AddLevel(Art({PartKind::lines}));
    Build();
    // In place of the celebration the UI controller hooks in.
    production::LevelAssemblyHooks::changeLevel = [&] { ++changes; };
    world.Advance(1.1);
    EXPECT_EQ(changes, 1);

    ui->_changeLevelLaunched = true;
    world.Advance(1.0);
    EXPECT_EQ(changes, 1) << "not while a level change runs";

    // Cleared again before level 1 is selected. Left on, it would hold back the change by itself
    // and the last check would prove nothing about the designed key.
    ui->_changeLevelLaunched = false;
    GameController::SetIdCurGunSelect(1);
    world.Advance(1.0);
    EXPECT_EQ(changes, 1) << "a picture already designed";
}

TEST_F(AssemblyTest, AnArtPictureHangsACopyInTheGalleryRoomWhereTheRoomHasAnAnchor) {
    engine::GameObject* room = world.engine().CreateObject("Room");
    // Two anchors for three levels: the third picture has nowhere to hang and must still be built
    // in full.
    for (int i = 0; i < 2; ++i) ui->allPivotForArtInRoom.emplace_back(world.engine().CreateObject("Pivot", room));
    AddLevel(Art({PartKind::lines}));
    AddLevel(gallery_testing::PolyPicture("Poly", 3));
    AddLevel(Art({PartKind::lines}));
    Build();
    const auto& anchors = ui->allPivotForArtInRoom;
    // Anchors are matched by level number, so each of the two holds exactly one copy.
    ASSERT_EQ(anchors[0]->children().size(), 1u);
    const engine::Transform& copy = anchors[0]->children()[0]->transform();
    EXPECT_FLOAT_EQ(copy.localScale().y, 0.518f);
    EXPECT_NEAR(copy.localEulerAngles().x, 90, 1e-3);
    EXPECT_EQ(copy.localPosition(), engine::Vec3(0));
    ASSERT_EQ(anchors[1]->children().size(), 1u) << "a Poly picture hangs a copy too";
    const auto* reveal = anchors[1]->children()[0]->GetComponent<gallery::FramePolyReveal>();
    ASSERT_NE(reveal, nullptr) << "which shows its own level's completion";
    // The copy carries its level number, since it has to follow that level's progress and not the
    // selected one's.
    EXPECT_EQ(reveal->level, 1);
    EXPECT_EQ(Slot(2, 0)->id_gun, 2) << "a level past the anchors still gets its slots";
}

TEST_F(AssemblyTest, ALevelWithoutAPictureIsShownEmpty) {
    AddLevel(Art({PartKind::lines}));
    // An empty entry stands for a level with no picture.
    game->allGuns.emplace_back();
    AddLevel(Art({PartKind::lines}));
    Build();
    ASSERT_EQ(UiController::allUiPartyContainers.size(), 3u);
    // The level keeps an empty list instead of being skipped. Dropping it would shift level 2 to
    // index 1 and break every lookup by level number.
    EXPECT_TRUE(UiController::allUiPartyContainers[1].empty());
    EXPECT_EQ(Slot(2, 0)->id_gun, 2) << "later levels keep their numbers";
    EXPECT_TRUE(world.LogContains("Level 1 has no picture"));
}

// ---- First unfinished level ----

struct LastArtCase {
    // An inner list may be empty, which makes a level without slots.
    std::vector<std::vector<float>> progress;  // per level, per slot, of a maximum of 100
    std::int32_t level;
};

// Does without the painting screen: the search only needs slots with a maximum and a progress, so
// they are created directly and nothing else can change them.
class LastArtTest : public ::testing::TestWithParam<LastArtCase> {
protected:
    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_P(LastArtTest, GetLastArtIsTheFirstLevelBelow9999Percent) {
    for (const auto& levelProgress : GetParam().progress) {
        // Levels are appended to a static list, so their numbers match the case only if the list
        // is empty at the start.
        auto& slots = UiController::allUiPartyContainers.emplace_back();
        for (float progress : levelProgress) {
            auto* slot = world.engine().CreateObject("Slot")->AddComponent<UiPartyContainer>();
            slot->maxProgres = 100;
            slot->curProgres = progress;
            slots.emplace_back(slot);
        }
    }
    EXPECT_EQ(UiController::GetLastArt(), GetParam().level);
}

// A level's share is the average over its slots. 100 and 99.9 give 99.95 %, below the limit of
// 99.99 %, so level 0 is still the answer there. With everything finished the search falls back to
// level 0.
INSTANTIATE_TEST_SUITE_P(Levels, LastArtTest,
                         ::testing::Values(
                             // 50 + 49.995 = 99.995 % counts as finished.
                             LastArtCase{{{100, 99.99f}, {100, 0}}, 1}, LastArtCase{{{100, 99.9f}, {0}}, 0},
                             LastArtCase{{{100}, {}, {0}}, 1},  // a level without slots counts as 0 %
                             LastArtCase{{{100}, {100}}, 0}));  // everything finished

}  // namespace

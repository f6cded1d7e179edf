/*
 * Plays the real Main scene through pointer, key and clock input and checks what the painting
 * screen, and the gallery and windows over it, show and accept. Most tests share a fixture that
 * loads the scene and waits out the start cover; the text tests repeat that load in a new world
 * for each language, and the picture test for each level. Assertions read the static lists and the
 * instance of UiController, so these are valid only after a load and must be fetched again after a
 * reload. Placement checks compare world rectangles, and tap checks ask the event system what lies
 * in front.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/formatting/general_number.hpp"
#include "core/formatting/money_format.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "gallery/pinch_zoom.hpp"
#include "gallery/view/choise_art.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/utf8.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/window_stack.hpp"
#include "platform/ui/rich_label.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene.hpp"
#include "platform/scene3d/material.hpp"
#include "production/level_assembly.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/daily/daily_controller.hpp"
#include "progression/prestige/loader_panel_for_prestige.hpp"
#include "progression/store/store_panel.hpp"
#include "scenes/game_scenes.hpp"

using testing_support::TestWorld;

namespace {

// A GameStateReset must stand beside the world.
void LoadMainScene(TestWorld& world) {
    // Both the probe and the scene registration have to be in place before LoadScene: the scene is
    // looked up by name, and anything that asks for the network while starting must already get
    // the fixed answer instead of the state of the machine running the test.
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(0.5);
    // The panel that covers the first moments of a game has gone.
    world.Advance(LoaderPanelForPrestige::kStartCoverSeconds);
}

// The real Main scene with the real pictures, driven through the event system.
struct PaintingScreenTest : ::testing::Test {
    // Loading happens here and not in a constructor because the members are complete by now. That
    // satisfies the need for a GameStateReset beside the world, although reset is declared after
    // world and so is built second.
    void SetUp() override { LoadMainScene(world); }
    static UiPartyContainer& FirstSlot() { return *UiController::allUiPartyContainers.at(0).at(0); }
    TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(PaintingScreenTest, HoldingTheFirstSlotsButtonBuysAPointEveryFifthOfASecond) {
    UiPartyContainer& slot = FirstSlot();
    ASSERT_TRUE(slot.gameObject()->activeInHierarchy()) << "a new game opens on the lines tab";
    // The label shows the maximum rounded up, so the expected suffix is rounded the same way. It
    // is built once and reused, since a purchase changes the number before the slash and not the
    // one after it.
    const std::string maximum = "/" + core::FormatFloat(std::ceil(slot.maxProgres));
    EXPECT_EQ(slot.progress_label->text(), "0" + maximum);
    const double money = GameController::curMoney;

    // The position is taken once and used for press and release alike, so the pointer does not
    // move during the hold. Two seconds at one purchase per 0.2 s make ten, and the one on the
    // first frame makes eleven; the tolerance of one allows for where the frames fall.
    const engine::Vec2 button = world.CenterOf(slot.upgrade_bt->gameObject());
    world.PointerDown(button);
    world.Advance(2.0);
    world.PointerUp(button);
    world.Advance(0.5);

    // One purchase on the first frame of the hold, then one every 0.2 s.
    EXPECT_NEAR(slot.lvl, 11, 1);
    // The buy quantity is still one here, so level and progress rise together and can be compared
    // directly. At a larger quantity one click adds more than one point of progress.
    EXPECT_FLOAT_EQ(slot.curProgres, slot.lvl);
    EXPECT_EQ(slot.progress_label->text(), core::FormatFloat(slot.curProgres) + maximum);
    EXPECT_LT(GameController::curMoney, money) << "the purchases cost more than two seconds of income";
    EXPECT_GT(GameController::curMoneyInSecond, 10);
    // The level is read half a second after the release, then compared a second later. A hold that
    // went on would have bought about five more points in that time, well beyond the float
    // tolerance.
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

    // The list holds the background images of the tabs, and the clickable tab is the parent of
    // such an image. The index is the position in the bar: 1 leads to the tones tab and 3 to the
    // upgrades tab.
    world.Click(ui->allImageChoiseBg_DownPanel[1]->gameObject()->parent());
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kTonesTab);
    for (const auto& slot : slots) {
        SCOPED_TRACE("slot " + std::to_string(slot->id));
        // Rows of all tabs exist at the same time, and switching only changes which are active.
        // The comparison therefore checks both directions: rows of the chosen tab must show, and
        // the others must be hidden.
        EXPECT_EQ(slot->gameObject()->activeSelf(), slot->id_party == production::kTonesTab);
    }

    world.Click(ui->allImageChoiseBg_DownPanel[3]->gameObject()->parent());
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kUpgradesTab);
    for (std::size_t k = 0; k < ui->allUiUpgradeContainer.size(); ++k) {
        EXPECT_EQ(ui->allUiUpgradeContainer[k]->gameObject()->activeSelf(), k < 3) << "button " << k;
    }

    EXPECT_EQ(ui->secondX_label->text(), "X1");
    // The quantity switch steps on with each click, from 1 to 10 here and to 50 with a second
    // click. The static value and the caption are checked separately, because the purchase uses
    // the one and the player reads the other.
    world.Click(ui->secondX_label->gameObject()->parent());
    EXPECT_EQ(UiController::GlobalSecondX, 10);
    EXPECT_EQ(ui->secondX_label->text(), "X10");
}

TEST_F(PaintingScreenTest, TheDigitKeysChooseTabsUnlessAWindowIsOpen) {
    // The order matters. The screen opens on the lines tab, so starting with another key makes
    // each press a real change, and ending on lines leaves a tab that the blocked press of Alpha2
    // below would visibly leave.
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
    // The StackedWindow component alone makes this bare canvas count as an open window; it has no
    // content or close button of its own. Escape must deactivate it, and only then does the same
    // digit key work again, which shows that the block ends with the window.
    window->AddComponent<engine::StackedWindow>();
    world.PressKey(engine::Key::Alpha2);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kLinesTab) << "the window is in front";
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(window->activeSelf());
    world.PressKey(engine::Key::Alpha2);
    EXPECT_EQ(UiController::curTypeGunPartyInPrefab, production::kTonesTab);
}

TEST_F(PaintingScreenTest, APressAndReleaseWithinOneFrameBuysOnce) {
    UiPartyContainer& slot = FirstSlot();
    const double money = GameController::curMoney;
    // The price has to be copied before the click, because curPrice belongs to the slot and may be
    // different once the level has gone up. The money check needs the price that was actually
    // paid.
    const float price = slot.curPrice;
    const engine::Vec2 button = world.CenterOf(slot.upgrade_bt->gameObject());
    // No frame runs between the press and the release, so by the time the slot is updated the
    // button is already up. Code that only looked at whether the button is held during a frame
    // would miss this click.
    world.PointerDown(button);
    world.PointerUp(button);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(slot.lvl, 1);
    EXPECT_NEAR(GameController::curMoney, money - price, 1e-3) << "the next income tick is half a second away";
    // The extra frames give a hold that was wrongly left running time to buy again. Without them
    // the test would pass even if the release had been lost.
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(slot.lvl, 1) << "one click, no hold";
}

TEST_F(PaintingScreenTest, SwitchingTheBuyQuantityRepricesEverySlotAtOnce) {
    auto* ui = UiController::Instance.get();
    ASSERT_NE(ui, nullptr);
    // The wallet is set by hand so that a purchase of fifty points, 22.5 here, is affordable. With
    // too little money the click at the end would buy nothing and the progress check would fail
    // for the wrong reason.
    GameController::curMoney = 1000;
    world.Click(ui->secondX_label->gameObject()->parent());
    world.Click(ui->secondX_label->gameObject()->parent());
    ASSERT_EQ(UiController::GlobalSecondX, 50);
    // The loop covers every level and not just the one on screen, since the quantity is global. A
    // slot that was refreshed only on being shown would keep its old price and the \"+1\" caption,
    // and fail here.
    for (const auto& level : UiController::allUiPartyContainers) {
        for (const auto& slot : level) {
            SCOPED_TRACE("slot " + std::to_string(slot->id) + " of level " + std::to_string(slot->id_gun));
            EXPECT_FLOAT_EQ(slot->curPrice, slot->GetPrice() * 5);
            EXPECT_EQ(slot->seconds_label->text(), "+50");
        }
    }
    UiPartyContainer& slot = FirstSlot();
    EXPECT_EQ(slot.price_label->text(), core::FormattingNum(slot.GetPrice() * 5.0f));

    const double money = GameController::curMoney;
    world.Click(slot.upgrade_bt->gameObject());
    EXPECT_FLOAT_EQ(slot.curProgres, 50);
    EXPECT_NEAR(money - GameController::curMoney, 22.5, 1e-3) << "fifty points at 0.45 for ten";
}

// Every slot of the level is live from the start, whatever tab shows.
TEST_F(PaintingScreenTest, SlotsOnTabsNeverOpenedKeepTheirStateAndShowTheirPart) {
    const auto& slots = UiController::allUiPartyContainers.at(0);
    // The developer keys are switched on for this one key press and off again at once, so that the
    // clicks that follow run as in a normal game. The key changes the slots of all tabs while only
    // the lines tab is showing.
    GameController::developerKeys = true;
    world.PressKey(engine::Key::P);
    GameController::developerKeys = false;
    auto* ui = UiController::Instance.get();
    // Opening the tones and colours tabs for the first time comes after the progress was changed.
    // A row that reset or reloaded itself when first shown would lose the new value, and the
    // checks below would catch it.
    world.Click(ui->allImageChoiseBg_DownPanel[1]->gameObject()->parent());
    world.Click(ui->allImageChoiseBg_DownPanel[2]->gameObject()->parent());
    for (const auto& slot : slots) {
        SCOPED_TRACE("slot " + std::to_string(slot->id));
        EXPECT_FLOAT_EQ(slot->curProgres, slot->maxProgres - 10) << "the developer key sticks on every tab";
        // Progress is rounded down and the maximum up, so a slot that is not quite finished never
        // reads as full. With progress 89.5 of 99.5, for example, the label would be 89/100.
        EXPECT_EQ(slot->progress_label->text(), core::FormatFloat(std::floor(slot->curProgres)) + "/" +
                                                    core::FormatFloat(std::ceil(slot->maxProgres)));
    }
}

TEST_F(PaintingScreenTest, APictureReloadsAsPaintedAsItWasOnHiddenTabs) {
    const auto& slots = UiController::allUiPartyContainers.at(0);
    ASSERT_EQ(UiController::curTypeGunPartyInPrefab, production::kLinesTab);
    for (const auto& slot : slots) {
        ASSERT_NE(slot->curGunMat, nullptr);
        // Progress goes straight into the store under each slot's own key, without passing through
        // the slot. The values can therefore only reach the picture through the loading code,
        // which is what is being tested.
        engine::PrefsStore::SetFloat(slot->PrefsKey("curProgres"), slot->maxProgres / 2);
    }
    engine::PrefsStore::Save();
    // The order here imitates a restart: the old scene is unloaded and given two frames to go,
    // then the static state is cleared, and only then is Main loaded again. The slots reference
    // from above must not be used past this point; the loop below looks the list up afresh.
    world.engine().UnloadSceneAsync("Main");
    world.RunFrames(2);
    UiController::ResetStatics();
    GameController::ResetToUnloaded();
    world.engine().LoadScene("Main");
    world.Advance(0.5);
    for (const auto& slot : UiController::allUiPartyContainers.at(0)) {
        SCOPED_TRACE("slot " + std::to_string(slot->id) + (slot->gameObject()->activeSelf() ? " shown" : " hidden"));
        // Half the maximum is expected to appear as a dissolve amount of 0.4, on hidden rows as
        // well as shown ones. The fallback of -1 lies outside the expected result, so a material
        // without the property fails instead of passing by chance.
        EXPECT_FLOAT_EQ(slot->curGunMat->GetFloat("_DissolveAmount", -1), 0.4f);
        EXPECT_FALSE(slot->price_label->text().empty());
        EXPECT_EQ(slot->seconds_label->text(), "+1");
    }
}

// Runs check on a new game's painting screen once in each of the languages.
template <class Check>
void InEveryLanguage(Check check) {
    for (const char* language :
         {"English", "Russian", "Spanish", "Portuguese", "Chinese", "Japanese", "Korean", "German"}) {
        SCOPED_TRACE(language);
        // Each language gets its own world and reset, both destroyed at the end of the pass, so
        // neither texts nor wallet carry over. The language must be set before the scene loads,
        // because the labels are filled while it starts. The trace above names the language in any
        // failure.
        TestWorld world;
        testing_support::GameStateReset reset;
        world.engine().application().systemLanguage = language;
        LoadMainScene(world);
        check(world);
    }
}

TEST(PaintingScreenTexts, TheBuySwitchCaptionFitsAtItsSizeInEveryLanguage) {
    InEveryLanguage([](TestWorld&) {
        const engine::GameObject* buySwitch = UiController::Instance->secondX_label->gameObject()->parent();
        const engine::GameObject* captionObject = buySwitch->FindChild("Caption");
        ASSERT_NE(captionObject, nullptr);
        const auto* caption = captionObject->GetComponent<engine::Label>();
        // A text equal to its key means that the translation was not found. Comparing the laid-out
        // font size with the set one then shows whether the caption had to be shrunk to fit its
        // box.
        EXPECT_NE(caption->text(), "ui_buy_x");
        EXPECT_FLOAT_EQ(caption->Layout().fontSize, caption->fontSize()) << caption->text();
    });
}

// The round buttons at the right edge name themselves in one or two lines,
// the discs of the left column in one, at a size a player reads, in every
// language.
TEST(PaintingScreenTexts, TheSideButtonCaptionsStayReadableInEveryLanguage) {
    InEveryLanguage([](TestWorld& world) {
        constexpr float kReadable = 12;
        for (const char* button : {"SpeedBoostButton", "TimeTravelButton", "StoreButton"}) {
            SCOPED_TRACE(button);
            const engine::GameObject* captionObject = world.engine().Find(button)->FindChild("Caption");
            ASSERT_NE(captionObject, nullptr);
            const auto* caption = captionObject->GetComponent<engine::Label>();
            // The size checked is the one after layout, not the one set on the label. A long word
            // can be shrunk to fit, and only the laid-out size tells whether a player can still
            // read it.
            const engine::TextLayout& layout = caption->Layout();
            EXPECT_GE(layout.fontSize, kReadable) << caption->text();
            EXPECT_GE(layout.lines.size(), 1u);
            EXPECT_LE(layout.lines.size(), 2u) << caption->text();
        }
        for (const char* button : {"LevelListButton", "LuckySpinButton", "GalleryButton"}) {
            SCOPED_TRACE(button);
            const engine::GameObject* captionObject = world.engine().Find(button)->FindChild("Caption");
            ASSERT_NE(captionObject, nullptr);
            const auto* caption = captionObject->GetComponent<engine::Label>();
            EXPECT_GE(caption->Layout().fontSize, kReadable) << caption->text();
        }
    });
}

// The first tutorial hint lies over the picture, clear of every button of the
// two columns and of their captions, and its text fits it, in every language.
TEST(PaintingScreenTexts, TheFirstHintKeepsClearOfTheColumnsButtonsAndCaptionsInEveryLanguage) {
    InEveryLanguage([](TestWorld& world) {
        const engine::Ref<engine::GameObject>& hint = UiController::unlockPartyInfoPanel_for_hand_bullet;
        ASSERT_TRUE(hint && hint->activeInHierarchy()) << "shown at the first step";
        // The hint's rectangle is taken in world space, as are the buttons' below. The objects
        // hang under different parents, so their local positions could not be compared with one
        // another.
        const engine::Rect panel = hint->transform().rect()->WorldRect();
        for (const char* name : {"LevelListButton", "LuckySpinButton", "GalleryButton", "AddMoneyButton",
                                 "SpeedBoostButton", "TimeTravelButton", "StoreButton"}) {
            engine::GameObject* button = world.engine().Find(name);
            ASSERT_NE(button, nullptr) << name;
            for (engine::GameObject* part : {button, button->FindChild("Caption")}) {
                // Not every button needs a caption; one without it is checked by its own box
                // alone. Captions are tested separately because they can reach beyond the
                // rectangle of their button.
                if (!part) continue;
                const engine::Rect box = part->transform().rect()->WorldRect();
                const bool apart = box.max().x <= panel.min.x || panel.max().x <= box.min.x ||
                                   box.max().y <= panel.min.y || panel.max().y <= box.min.y;
                EXPECT_TRUE(apart) << part->name() << " of " << name << " under the hint";
            }
        }
        const auto* text = hint->FindChild("Text")->GetComponent<engine::Label>();
        EXPECT_NE(text->text(), "ui_hint_tap");
        EXPECT_TRUE(text->Layout().fits) << text->text();
        EXPECT_GE(text->Layout().fontSize, 16) << text->text();
    });
}

// The store's rows name what they sell in a word that stands alone, not in
// the word the wheel puts after a count ("5 кристаллов", "3 次抽奖"): no
// title starts in lower case or with a Chinese measure word.
TEST(PaintingScreenTexts, TheStoreNamesItsItemsInWordsOfTheirOwnInEveryLanguage) {
    // Only the first character counts. The ranges are the lower-case letters of basic Latin, of
    // Latin-1 and of Cyrillic, so a title starting with к (U+043A) is refused and one starting
    // with К (U+041A) is accepted. Scripts without case pass unless they start with one of the
    // three measure words, and an empty title fails.
    const auto startsAsAName = [](const std::string& title) {
        std::size_t offset = 0;
        const char32_t first = engine::DecodeUtf8At(title, offset);
        const bool lowerCase =
            (first >= U'a' && first <= U'z') || (first >= 0xDF && first <= 0xFF) || (first >= 0x430 && first <= 0x45F);
        const bool measureWord = first == U'次' || first == U'颗' || first == U'个';
        return !title.empty() && !lowerCase && !measureWord;
    };
    InEveryLanguage([&](TestWorld&) {
        const auto* panel = UiController::Instance->gameObject()->GetComponent<progression::StorePanel>();
        ASSERT_NE(panel, nullptr);
        const engine::Ref<engine::GameObject>& store = panel->storePanel;
        ASSERT_TRUE(store);
        for (const char* item : {"MoneyPack", "SpinPack", "FreeGems", "TimeTravelAd", "TimeTravel1h"}) {
            const engine::GameObject* row = store->FindInChildren(item);
            ASSERT_NE(row, nullptr) << item;
            const auto* title = row->FindChild("Card/Title")->GetComponent<engine::Label>();
            EXPECT_TRUE(startsAsAName(title->text())) << item << ": " << title->text();
        }
    });
}

// A slot's rows on the upgrades tab keep their lines at a size to read in
// every language: the bonus beside its bar and the ad row's offer.
TEST(PaintingScreenTexts, TheSlotUpgradeRowsStayReadableInEveryLanguage) {
    InEveryLanguage([](TestWorld&) {
        const UiPartyContainer& slot = *UiController::allUiPartyContainers.at(0).at(0);
        for (const auto& row : {slot._UpgradeWithMoney, slot._UpgradeWithAds}) {
            ASSERT_TRUE(row);
            for (const char* line : {"Card/Description", "Card/Bonus/Percent"}) {
                const engine::GameObject* object = row->gameObject()->FindChild(line);
                // The two kinds of row do not have to contain both lines, so an absent one is
                // skipped. The consequence is that renaming one of these objects would silently
                // drop its check.
                if (!object) continue;
                const auto* label = object->GetComponent<engine::Label>();
                EXPECT_GE(label->Layout().fontSize, 12)
                    << row->gameObject()->name() << " " << line << ": " << label->text();
                EXPECT_TRUE(label->Layout().fits) << label->text();
            }
        }
    });
}

// The daily gifts' invitation takes two lines in the longer languages; both
// stay above the first row of days.
TEST(PaintingScreenTexts, TheDailyGiftsTextEndsAboveTheDaysInEveryLanguage) {
    InEveryLanguage([](TestWorld& world) {
        const auto* daily = UiController::Instance->gameObject()->GetComponent<DailyController>();
        ASSERT_TRUE(daily && daily->DailyRewardPanel);
        // The panel is activated directly instead of waiting for the game to offer it. The frame
        // that follows lets its texts and layout settle before anything is measured.
        daily->DailyRewardPanel->SetActive(true);
        world.RunFrames(1);
        const engine::GameObject* card = daily->DailyRewardPanel->FindChild("Card");
        ASSERT_NE(card, nullptr);
        const auto* text = card->FindChild("Text")->GetComponent<engine::Label>();
        const engine::Rect box = text->transform().rect()->WorldRect();
        // Layout gives the text's height in the label's own units, while the rectangles are in
        // world units, so the height is scaled first. It is then taken off the top of the box:
        // with a top at 800, a height of 40 and a scale of 0.5 the text ends at 780. The box's own
        // bottom would not do, since the text may be shorter than its box.
        const float scale = text->transform().lossyScale().y;
        const float textBottom = box.max().y - text->Layout().extent.y * scale;
        const float daysTop = card->FindChild("Day1")->transform().rect()->WorldRect().max().y;
        EXPECT_TRUE(text->Layout().fits) << text->text();
        EXPECT_GE(textBottom, daysTop) << text->text();
    });
}

TEST(PaintingScreenStart, TheFirstFrameAfterTheLoaderShowsAFilledInScreen) {
    TestWorld world;
    testing_support::GameStateReset reset;
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Loader");
    // Stepping one frame at a time stops on the very frame in which the loader is gone; a longer
    // advance would give late texts time to fill in and hide the fault looked for. The limit of
    // 120 frames keeps a stuck loader from hanging the test, and the assertion below then reports
    // it.
    for (int frame = 0; frame < 120 && world.engine().GetScene("Loader"); ++frame) world.RunFrames(1);
    ASSERT_EQ(world.engine().GetScene("Loader"), nullptr);

    const UiController& ui = *UiController::Instance;
    EXPECT_FALSE(ui._curMoney->text().empty());
    EXPECT_NE(ui._curSeconds->text().find("10 / "), std::string::npos) << ui._curSeconds->text();
    EXPECT_EQ(ui.multiplierLabel->text(), "1x");
    EXPECT_EQ(ui.curProgress->text, "0.00%");
    const UiPartyContainer& slot = *UiController::allUiPartyContainers.at(0).at(0);
    EXPECT_TRUE(slot.gameObject()->activeInHierarchy()) << "the list shows its rows";
    EXPECT_EQ(slot.price_label->text(), core::FormattingNum(slot.curPrice));
    EXPECT_EQ(slot.seconds_label->text(), "+1");
}

TEST_F(PaintingScreenTest, OnAWideWindowThePortraitColumnStaysCentredAtItsWidth) {
    auto* ui = UiController::Instance.get();
    // A landscape window 1600 × 900: the canvas scales by its height.
    world.engine().SetScreen({1600, 900, 1});
    world.RunFrames(1);
    // The scale is 900 / 960 = 0.9375, so the designed width of 540 becomes 506.25 pixels and the
    // lower bound of 500 becomes 468.75. The tab bar must lie between the two, with its centre at
    // half of 1600.
    const float scale = 900.0f / 960.0f;
    const engine::GameObject* tabBar = ui->allImageChoiseBg_DownPanel[0]->gameObject()->parent()->parent();
    const engine::Rect bar = tabBar->transform().rect()->WorldRect();
    EXPECT_NEAR(bar.center().x, 800, 0.5f);
    EXPECT_LT(bar.size.x, 540 * scale) << "inside the designed width";
    EXPECT_GT(bar.size.x, 500 * scale);
    const engine::Rect list = ui->scrollRectMiddlePanel->transform().rect()->WorldRect();
    EXPECT_NEAR(list.center().x, 800, 0.5f);
    EXPECT_LT(list.size.x, 540 * scale);
}

TEST_F(PaintingScreenTest, EachTapFloatsItsAmountFromAboveTheButtonBesideTheLast) {
    auto* ui = UiController::Instance.get();
    world.Advance(2.0);  // the pool is ready two seconds after the start
    engine::GameObject* button = ui->addMoneyButton->gameObject();
    // The floating labels become children of the button, so their local positions are measured
    // against it. Half its height is therefore the level of its upper edge.
    const float top = ui->addMoneyButton->size().y / 2;
    std::vector<float> xs;
    for (int tap = 0; tap < 3; ++tap) {
        world.Click(button);
        const auto& children = button->children();
        // The newest label is read as the last child, right after its tap and before another can
        // follow. Only neighbouring taps are compared below, so the first and third label may
        // share a position.
        const engine::GameObject* label = children.back().get();
        const auto* text = label->GetComponentInChildren<engine::Label>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "+100");
        EXPECT_GT(label->transform().localPosition().y, top) << "starts above the button";
        xs.push_back(label->transform().localPosition().x);
    }
    EXPECT_NE(xs[0], xs[1]);
    EXPECT_NE(xs[1], xs[2]);
}

// What the renderer finds in a few labels when it draws a frame.
class LabelReader : public engine::Renderer {
public:
    LabelReader(engine::GameObject* root, std::vector<std::string> paths) : root_(root), paths_(std::move(paths)) {}
    // Texts are copied during the draw itself, one list per frame, so later changes cannot alter
    // what was recorded. A path without a label records a message naming it, which makes the
    // comparison fail readably. The root is a plain pointer and must outlive the reader's use.
    void Render() override {
        std::vector<std::string> texts;
        for (const std::string& path : paths_) {
            engine::GameObject* object = root_->FindChild(path);
            const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
            texts.push_back(label ? label->text() : "(no label at " + path + ")");
        }
        frames.push_back(std::move(texts));
    }
    std::vector<std::vector<std::string>> frames;

private:
    engine::GameObject* root_;
    std::vector<std::string> paths_;
};

// A quick click (press and release before the next frame) opens the gallery,
// and the very first frame it is drawn in already shows its texts.
TEST_F(PaintingScreenTest, TheGalleryFirstDrawnShowsItsTextsAfterAQuickClick) {
    engine::GameObject* column = world.engine().activeScene()->FindRoot("Canvas")->FindChild("Column");
    ASSERT_NE(column, nullptr);
    LabelReader reader(column, {"GalleryBack/Caption", "GalleryUpgrades/Title", "GalleryUpgrades/Tickets/Title",
                                "GalleryUpgrades/Tickets/Description", "GalleryUpgrades/Tickets/Level"});
    const engine::Vec2 button = world.CenterOf(column->FindChild("GalleryButton"));
    // The reader is attached just before the click, so its first entry is the first frame in which
    // the gallery can appear. It is a local object and has to be detached before the assertions,
    // because a failed ASSERT leaves the function and would leave the engine with a dangling
    // renderer.
    world.engine().SetRenderer(&reader);
    world.PointerDown(button);
    world.PointerUp(button);
    world.RunFrames(1);
    world.engine().SetRenderer(nullptr);
    ASSERT_TRUE(column->FindChild("GalleryUpgrades")->activeInHierarchy()) << "the click opened the gallery";
    ASSERT_EQ(reader.frames.size(), 1u);
    EXPECT_EQ(reader.frames[0], (std::vector<std::string>{"Back", "Gallery upgrades", "Tickets",
                                                          "Visitors pay more for tickets", "Lv.1"}));
}

// A tap reaches the screen on top, never a control of the one below: in the
// gallery the settings gear is not under the Back button, and the opened
// settings cover the gallery button.
TEST_F(PaintingScreenTest, ATapReachesTheScreenOnTopNotTheControlsBelowIt) {
    engine::GameObject* canvas = world.engine().activeScene()->FindRoot("Canvas");
    engine::GameObject* column = canvas->FindChild("Column");
    ASSERT_NE(column, nullptr);
    // The first control that a tap at the centre of `under` reaches belongs to `reached`.
    auto reaches = [&](const char* under, engine::GameObject* reached) {
        // Only the front hit matters, since that is what a tap reaches. A child counts as its
        // owner, because the hit may be an icon or caption inside the button. If nothing is hit or
        // the expected object is missing, the answer is false and not a crash.
        const auto hits = engine::EventSystem::current()->RaycastAll(world.CenterOf(column->FindChild(under)));
        return reached && !hits.empty() && (hits.front() == reached || hits.front()->IsChildOf(reached));
    };
    world.Click(column->FindChild("GalleryButton"));
    world.Advance(1.0);
    EXPECT_TRUE(reaches("SettingsButton", column->FindChild("SettingsButton"))) << "the gear in the gallery";
    world.Click(column->FindChild("GalleryBack"));
    world.Advance(1.0);
    // The gallery must really be gone before the second half starts. Otherwise its own controls
    // could still cover the gallery button, and the settings check would test the wrong pair of
    // screens.
    ASSERT_FALSE(column->FindChild("GalleryBack")->activeInHierarchy());

    world.Click(column->FindChild("SettingsButton"));
    world.Advance(1.0);
    EXPECT_TRUE(reaches("GalleryButton", canvas->FindChild("SettingsPanel"))) << "the open settings over the gallery button";
}

// The prestige button shows after the first minute of play: it must not land
// on the settings gear or on the counters beside it.
TEST_F(PaintingScreenTest, ThePrestigeButtonCoversNoOtherControlOfTheTopRows) {
    engine::GameObject* column = world.engine().activeScene()->FindRoot("Canvas")->FindChild("Column");
    ASSERT_NE(column, nullptr);
    world.Advance(61.0);
    engine::GameObject* prestige = column->FindInChildren("PrestigeButton");
    ASSERT_NE(prestige, nullptr);
    ASSERT_TRUE(prestige->activeInHierarchy());
    const engine::Rect button = prestige->transform().rect()->WorldRect();
    for (const char* name : {"SettingsButton", "Completion", "Multiplier", "PerTap", "Money", "Income"}) {
        engine::GameObject* other = column->FindInChildren(name);
        ASSERT_NE(other, nullptr) << name;
        const engine::Rect rect = other->transform().rect()->WorldRect();
        // Two rectangles are apart when one ends before the other begins on at least one axis.
        // Edges that merely touch count as apart: a label ending at x = 100 beside a button
        // starting at 100 passes.
        const bool apart = rect.max().x <= button.min.x || button.max().x <= rect.min.x ||
                           rect.max().y <= button.min.y || button.max().y <= rect.min.y;
        EXPECT_TRUE(apart) << name << " lies under the prestige button";
    }
    // The rectangles above cover only the six named controls. Asking for the front hit at the
    // button's centre also catches any other object lying over it and taking its taps.
    const auto hits = engine::EventSystem::current()->RaycastAll(world.CenterOf(prestige));
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front() == prestige || hits.front()->IsChildOf(prestige));
}

// A tap on the dim beside the prestige window closes it, as one beside its
// confirmation step cancels that; a tap on the window itself leaves it open.
TEST_F(PaintingScreenTest, ATapOnTheDimBesideThePrestigeWindowClosesIt) {
    UiController& ui = *UiController::Instance;
    const engine::Rect dim = ui.blackScreenForWindow->transform().rect()->WorldRect();
    // The point lies 12 units in from the dim's lower corner on both axes, inside the dim but away
    // from the window in the middle. It is worked out once and serves both rounds.
    const engine::Vec2 beside = dim.min + engine::Vec2(12);
    ui.OpenPrestigeWindow();
    world.RunFrames(1);
    world.Click(world.CenterOf(ui.prestigeMain_window.get()));
    EXPECT_TRUE(ui.prestigeMain_window->activeSelf()) << "a tap on the window is not one beside it";
    world.Click(beside);
    EXPECT_FALSE(ui.prestigeMain_window->activeSelf());
    EXPECT_FALSE(ui.blackScreenForWindow->activeSelf());

    // The second round opens the confirmation over the main window, so the same tap now has to
    // reach the confirmation's cancel path. The prestige value must stay at zero, which tells a
    // cancel from a confirmation that also closes the window.
    ui.OpenPrestigeWindow();
    ui.OpenWarningWindow();
    world.RunFrames(1);
    world.Click(beside);
    EXPECT_FALSE(ui.prestigeWarning_window->activeSelf());
    EXPECT_FALSE(ui.blackScreenForWindow->activeSelf());
    EXPECT_EQ(ui.tempPrestige, 0) << "cancelled, not confirmed";
}

// Escape closes the topmost thing in the gallery too: a window of the
// gallery, then the settings opened over it, then the gallery itself.
TEST_F(PaintingScreenTest, EscapeClosesTheGalleryAfterWhatWasOpenedOverIt) {
    engine::GameObject* column = world.engine().activeScene()->FindRoot("Canvas")->FindChild("Column");
    world.Click(column->FindChild("GalleryButton"));
    world.Advance(0.5);
    ASSERT_TRUE(ChoiseArt::galleryIsOpen);
    ChoiseArt& gallery = *ChoiseArt::Instance;
    gallery.OpenUnlockWindow();
    world.PressKey(engine::Key::Escape);
    // This window is hidden by scaling it to zero, so its active flag would say nothing here. The
    // next one is switched by that flag, and both ways of closing have to work with Escape.
    EXPECT_FLOAT_EQ(gallery.unlockWindow->transform().localScale().x, 0) << "the unlock window first";
    ASSERT_TRUE(ChoiseArt::galleryIsOpen);
    gallery.ArtSoonWindow->SetActive(true);
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(gallery.ArtSoonWindow->activeSelf());
    ASSERT_TRUE(ChoiseArt::galleryIsOpen);

    world.Click(column->FindChild("SettingsButton"));
    // The wait lets the settings finish opening before Escape is pressed, and the same wait
    // follows the key so they can finish closing. The dim behind them serves as the sign of
    // whether they are open.
    world.Advance(0.6);
    engine::GameObject* settingsDim = world.engine().Find("SettingsDim");
    ASSERT_TRUE(settingsDim && settingsDim->activeSelf());
    world.PressKey(engine::Key::Escape);
    world.Advance(0.6);
    EXPECT_FALSE(settingsDim->activeSelf()) << "the settings before the gallery below them";
    ASSERT_TRUE(ChoiseArt::galleryIsOpen);

    world.PressKey(engine::Key::Escape);
    world.Advance(0.5);
    EXPECT_FALSE(ChoiseArt::galleryIsOpen);
    EXPECT_TRUE(column->FindChild("GalleryButton")->activeSelf()) << "back on the painting screen";
    // Being closed on screen is not enough: an entry left on the stack would swallow a later
    // Escape and keep the digit keys blocked.
    EXPECT_TRUE(engine::WindowStack::Of(world.engine())->empty());
}

// Every picture, zoomed in as far as it goes, stays clear of the buttons
// beside it: wide pictures are the ones that reach them.
TEST(PaintingScreenLayout, EveryPictureAtItsLargestLeavesTheSideButtonsFree) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        TestWorld world;
        testing_support::GameStateReset reset;
        // These values must be in the store before the scene loads, since the level to show is
        // chosen while it starts. The assertion after the load confirms that the choice was taken;
        // otherwise the loop could measure the same picture ten times.
        engine::PrefsStore::SetInt("CurrentLevel", level);
        engine::PrefsStore::SetInt("Art_" + std::to_string(level), 1);
        engine::PrefsStore::SetInt("curStepTutor", -1);
        LoadMainScene(world);
        ASSERT_EQ(GameController::IdCurGunSelect(), level);
        engine::GameObject* turntable = UiController::Instance->rotator.get();
        const auto* zoom = turntable->GetComponent<gallery::PinchZoom>();
        ASSERT_NE(zoom, nullptr);
        // The largest zoom is set directly on the turntable, which spares a simulated pinch. The
        // bounds below must be read after this, because they follow the scale.
        turntable->transform().SetLocalScale(engine::Vec3(zoom->maxScale));

        const engine::GameObject* picture = UiController::Instance->CurrentPicture()->gameObject();
        const engine::GameObject* board = picture->FindInChildren("Canvas Board");
        ASSERT_NE(board, nullptr);
        const engine::Bounds bounds = board->GetComponent<engine::MeshRenderer>()->bounds();
        const engine::Camera& camera = *engine::Camera::main();
        // The limits start out reversed, the low one huge and the high one hugely negative, so the
        // first projected corner replaces both.
        engine::Vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter choose minimum or maximum per axis: corner 5 is binary
            // 101 and takes the largest x, the smallest y and the largest z. All eight corners are
            // projected, because which of them lies outermost on the screen depends on the camera
            // and the board's depth.
            const engine::Vec3 world3{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                      corner & 4 ? bounds.max.z : bounds.min.z};
            const engine::Vec3 screen = camera.WorldToScreenPoint(world3);
            low = glm::min(low, engine::Vec2(screen));
            high = glm::max(high, engine::Vec2(screen));
        }
        for (const char* name : {"LevelListButton", "LuckySpinButton", "GalleryButton", "AddMoneyButton",
                                 "SpeedBoostButton", "TimeTravelButton", "StoreButton"}) {
            const engine::GameObject* button = world.engine().Find(name);
            ASSERT_NE(button, nullptr) << name;
            const engine::Rect rect = button->transform().rect()->WorldRect();
            const bool apart = rect.max().x <= low.x || high.x <= rect.min.x || rect.max().y <= low.y ||
                               high.y <= rect.min.y;
            EXPECT_TRUE(apart) << name << " lies over the picture, which spans x " << low.x << " to " << high.x;
        }
    }
}

}  // namespace

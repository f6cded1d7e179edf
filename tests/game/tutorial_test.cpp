// The tutorial on the real painting screen, driven by clicks: where the hand
// points after each of the player's actions, and what the store keeps.

#include <gtest/gtest.h>

#include <string>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/ui_party_container.hpp"
#include "progression/prestige/loader_panel_for_prestige.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "scenes/game_scenes.hpp"
#include "text/tutorial/tutorial_objects.hpp"

using engine::PrefsStore;
using testing_support::TestWorld;
namespace names = text::TutorialObjects;

namespace {

// HandAt returns this in place of a point's name, so a hidden hand can be compared and printed
// like any other position.
constexpr const char* kNoHand = "(no hand)";

// Fixture for the tutorial tests. Start must come first: it loads the scene whose objects the
// helpers reach through UiController's static members. Tests that tap then call PastTheCover,
// since the cover would take the clicks.
struct TutorialTest : ::testing::Test {
    // Keys put in the store before the game starts, as an earlier run left them.
    void Start(const std::vector<std::pair<std::string, int>>& stored = {}) {
        // Stored before the scene loads, because the starting step is taken from these values.
        // Writing them later would test a fresh game instead.
        for (const auto& [key, value] : stored) PrefsStore::SetInt(key, value);
        // The game is told there is no network before the scene loads, so the run does not depend
        // on the machine's connection.
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
        world.engine().LoadScene("Main");
    }
    // Past the panel that covers the first moments of a game and takes its taps.
    void PastTheCover() { world.Advance(LoaderPanelForPrestige::kStartCoverSeconds + 0.1); }
    // The point the hand has gone to, or kNoHand while it is hidden.
    static std::string HandAt() {
        // The hand is made a child of the point it goes to, so its parent's name tells where it
        // points. The name changes as soon as the hand sets off, before the flight ends.
        const engine::GameObject* hand = UiController::tutorHand ? UiController::tutorHand->gameObject() : nullptr;
        if (!hand || !hand->activeSelf()) return kNoHand;
        return hand->parent() ? hand->parent()->name() : "(no parent)";
    }
    // The flight is over: the fingertip on the point, at full size or pulsing above it.
    static void ExpectHandOnItsPoint() {
        // Nothing is checked for null here, so call it once HandAt has named a point, and after
        // about a second for the flight.
        const engine::Transform& hand = UiController::tutorHand->gameObject()->transform();
        const engine::Vec3 point = UiController::tutorHand->gameObject()->parent()->transform().position();
        EXPECT_NEAR(hand.position().x, point.x, 0.5f);
        EXPECT_NEAR(hand.position().y, point.y, 0.5f);
        // The pulse takes the hand above full size, so the scale has a lower bound and no upper
        // one.
        EXPECT_GE(hand.lossyScale().x, 0.99f);
    }
    // Reads the object's own active flag, so an object under a hidden parent still counts as
    // shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    // A missing object is reported but does not stop the test. The caller gets null and has to
    // check it before clicking.
    engine::GameObject* Named(const char* name) {
        engine::GameObject* object = world.engine().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
    void Click(const char* name) {
        if (engine::GameObject* object = Named(name)) world.Click(object);
    }
    // Searches below the named parent, so a plain name such as "Close" or "Buy" is taken from the
    // right window. A failed ASSERT leaves this helper only; the test itself goes on.
    void Click(const char* parent, const char* name) {
        engine::GameObject* holder = Named(parent);
        engine::GameObject* object = holder ? holder->FindInChildren(name) : nullptr;
        ASSERT_NE(object, nullptr) << parent << "/" << name;
        world.Click(object);
    }
    // The first slot of the first level. Before the scene has filled the lists, at() throws
    // instead of reading past the end.
    static UiPartyContainer& FirstSlot() { return *UiController::allUiPartyContainers.at(0).at(0); }
    void UpgradeFirstSlot() { world.Click(FirstSlot().upgrade_bt->gameObject()); }

    // reset is declared after world, so it is constructed later and destroyed earlier, while the
    // world still exists.
    TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(TutorialTest, EveryObjectTheTutorialNamesIsInTheScene) {
    Start();
    world.Advance(0.1);
    // Walks down from every root of every loaded scene, so a name counts wherever in the tree it
    // sits.
    auto found = [&](const char* name) {
        for (engine::Scene* scene : world.engine().scenes()) {
            for (const auto& root : scene->roots()) {
                if (root->FindInChildren(name)) return true;
            }
        }
        return false;
    };
    for (const char* name : {names::kHand, names::kBulletHint, names::kFirstUpgradeHint, names::kBullet,
                             names::kX2Speed, names::kX2SpeedButton, names::kTimeTravel, names::kTimeTravelButton,
                             names::kLuckySpin, names::kLuckySpinButton, names::kGallery, names::kGalleryUpgrade}) {
        EXPECT_TRUE(found(name)) << name;
    }
    // This point is looked up directly under the first slot's upgrade button, because that is
    // where the hand has to land.
    EXPECT_NE(FirstSlot().upgrade_bt->gameObject()->FindChild(names::kFirstUpgrade), nullptr);
}

TEST_F(TutorialTest, AFreshGamePointsAtTheTapButtonAndTheThirdTapMovesOnToTheFirstSlot) {
    Start();
    // The hand is due at half a second. Checks at 0.4 and 0.6 seconds bracket that moment without
    // relying on an exact frame.
    world.Advance(0.4);
    EXPECT_EQ(UiController::curStepTutor(), 1);
    EXPECT_EQ(HandAt(), kNoHand) << "half a second after the start";
    world.Advance(0.2);
    EXPECT_EQ(HandAt(), names::kBullet);
    EXPECT_TRUE(Shown(UiController::unlockPartyInfoPanel_for_hand_bullet));
    EXPECT_FALSE(Shown(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade));

    // The hand is already out, but the cover still takes taps, so the three counted clicks have to
    // wait for it to go.
    PastTheCover();
    Click("AddMoneyButton");
    Click("AddMoneyButton");
    EXPECT_EQ(UiController::curStepTutor(), 1) << "two taps";
    Click("AddMoneyButton");
    EXPECT_EQ(UiController::curStepTutor(), 2);
    EXPECT_EQ(PrefsStore::GetInt("curStepTutor"), 2) << "kept for the next run";
    EXPECT_EQ(HandAt(), names::kFirstUpgrade);
    // The point's name alone would not show which row the hand is on, so its grandparent is
    // compared with the first slot's button.
    EXPECT_EQ(UiController::tutorHand->gameObject()->parent()->parent(), FirstSlot().upgrade_bt->gameObject());
    EXPECT_FALSE(Shown(UiController::unlockPartyInfoPanel_for_hand_bullet));
    EXPECT_TRUE(Shown(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade));
}

// The first upgrade's hint goes with the row it speaks of: away while another
// tab shows, back with the hand when the row is.
TEST_F(TutorialTest, TheFirstUpgradeHintHidesWithItsRowOnAnotherTab) {
    Start({{"curStepTutor", 2}});
    PastTheCover();
    const auto& tabs = UiController::Instance->allImageChoiseBg_DownPanel;
    ASSERT_TRUE(Shown(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade));
    // The list holds the tabs' background images; the clickable object is the parent of each.
    world.Click(tabs[1]->gameObject()->parent());
    world.RunFrames(1);
    EXPECT_FALSE(Shown(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade)) << "its row is on the lines tab";
    world.Click(tabs[0]->gameObject()->parent());
    world.RunFrames(1);
    EXPECT_TRUE(Shown(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade));
    EXPECT_EQ(HandAt(), names::kFirstUpgrade);
}

// The third upgrade moves the step from 2 to 3 at once, but the hand follows only after the wait.
// Checks at 29 and 30.5 seconds lie on either side of the thirty.
TEST_F(TutorialTest, TheFirstSlotsThirdUpgradeHidesTheHandForThirtySecondsThenPointsAtTheSpeedBoost) {
    Start({{"curStepTutor", 2}});
    PastTheCover();
    ASSERT_EQ(HandAt(), names::kFirstUpgrade);
    UpgradeFirstSlot();
    UpgradeFirstSlot();
    // The two upgrades so far started from levels 0 and 1. The next one starts from level 2,
    // brings the slot to 3 and advances the tutorial.
    EXPECT_EQ(UiController::curStepTutor(), 2) << "levels 0 and 1";
    UpgradeFirstSlot();
    EXPECT_EQ(FirstSlot().lvl, 3);
    EXPECT_EQ(UiController::curStepTutor(), 3);
    EXPECT_EQ(HandAt(), kNoHand);
    EXPECT_FALSE(Shown(UiController::unlockPartyInfoPanel_for_hand_firstUpgrade));
    world.Advance(29);
    EXPECT_EQ(HandAt(), kNoHand);
    world.Advance(1.5);
    EXPECT_EQ(HandAt(), names::kX2Speed);
}

TEST_F(TutorialTest, TheSpeedWindowBeforeTheHandAppearsSkipsToTimeTravel) {
    Start({{"curStepTutor", 2}});
    PastTheCover();
    for (int i = 0; i < 3; ++i) UpgradeFirstSlot();
    ASSERT_EQ(UiController::curStepTutor(), 3);
    ASSERT_EQ(HandAt(), kNoHand);
    // Opened during the thirty-second wait, the window takes the step from 3 to 5. Step 4, the
    // hand inside the window, is passed over, and step 3 is marked as shown although its hand
    // never appeared.
    Click("SpeedBoostButton");
    EXPECT_EQ(UiController::curStepTutor(), 5);
    EXPECT_TRUE(UiController::TutorialShowed(3));
    world.Advance(1);
    EXPECT_EQ(HandAt(), kNoHand) << "nothing shown until the next showing";
}

// Follows steps 3 to 7: odd steps point at a button that opens a window, even ones at a button
// inside it. Leaving the store without buying goes back one step, while buying goes on.
TEST_F(TutorialTest, TheFreeBoostThenTheStoreRoundTrip) {
    Start({{"curStepTutor", 3}});
    PastTheCover();
    ASSERT_EQ(HandAt(), names::kX2Speed);
    Click("SpeedBoostButton");
    EXPECT_EQ(UiController::curStepTutor(), 4);
    EXPECT_EQ(HandAt(), names::kX2SpeedButton);
    // HandAt names the new point as soon as the hand leaves; its position is worth checking only
    // after the flight, which is over within 1.1 seconds.
    world.Advance(1.1);
    ExpectHandOnItsPoint();
    Click("SpeedBoostWindow", "Watch");
    EXPECT_EQ(UiController::curStepTutor(), 5) << "the free boost closes the window";
    EXPECT_EQ(HandAt(), kNoHand);
    // Finishing the boost starts another wait of about thirty seconds, so 31 brings the next hand
    // out and leaves time for it to arrive.
    world.Advance(31);
    EXPECT_EQ(HandAt(), names::kTimeTravel);
    ExpectHandOnItsPoint();

    Click("TimeTravelButton");
    EXPECT_EQ(UiController::curStepTutor(), 6);
    EXPECT_EQ(HandAt(), names::kTimeTravelButton);
    world.Advance(1.1);
    ExpectHandOnItsPoint();
    // Closing without a purchase takes step 6 back to 5 and the hand returns at once, with no new
    // wait.
    Click("StorePanel", "Close");
    EXPECT_EQ(UiController::curStepTutor(), 5);
    EXPECT_EQ(HandAt(), names::kTimeTravel) << "back to the time-travel button";
    world.Advance(1.1);
    ExpectHandOnItsPoint();

    Click("TimeTravelButton");
    // The gems are there to pay for the purchase on the next line, which is what moves the step
    // from 6 to 7.
    GameController::AddGems(100);
    Click("TimeTravel1h", "Buy");
    EXPECT_EQ(UiController::curStepTutor(), 7);
    EXPECT_EQ(HandAt(), kNoHand);
    world.Advance(31);
    EXPECT_EQ(HandAt(), names::kLuckySpin) << "the game starts with one turn of the wheel";
}

struct CheckerCase {
    const char* name;
    std::int32_t turnsTaken;
    std::int32_t stepAfter;
    const char* handAfter;
    // Lets the test framework print a case by its name instead of dumping the bytes of the struct.
    friend void PrintTo(const CheckerCase& c, std::ostream* os) { *os << c.name; }
};

struct TutorialCheckerTest : TutorialTest, ::testing::WithParamInterface<CheckerCase> {};

// At step 5 with the hand hidden, the 61st counted second shows the step, or
// skips the wheel for a player who has turned it twice.
TEST_P(TutorialCheckerTest, SixtySecondsIntoTimeTravel) {
    const CheckerCase& c = GetParam();
    Start({{"curStepTutor", 5}});
    // By now the hand has come out for the stored step. It is hidden by hand below, because the
    // count is tested with no hand on screen.
    world.Advance(1.5);
    LuckySpinController::countTurned = c.turnsTaken;
    UiController::tutorHand->gameObject()->SetActive(false);
    // Starting at 59 saves a minute of simulated time. The first advance counts to 60, where
    // nothing may change yet, and the second to 61, where the step is shown or skipped.
    UiController::Instance->timerTutor = 59;
    world.Advance(1.05);
    EXPECT_EQ(UiController::curStepTutor(), 5) << "60 counted seconds are not yet enough";
    EXPECT_EQ(HandAt(), kNoHand);
    world.Advance(1);
    EXPECT_EQ(UiController::curStepTutor(), c.stepAfter);
    EXPECT_EQ(HandAt(), c.handAfter);
}

// With two turns taken the step goes from 5 to 9 and the hand stays hidden for now. With one turn
// the step remains 5 and the hand comes out. The case names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Turns, TutorialCheckerTest,
                         ::testing::Values(CheckerCase{"TwoTurnsJumpToTheGallery", 2, 9, kNoHand},
                                           CheckerCase{"OneTurnShowsTimeTravel", 1, 5, names::kTimeTravel}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TutorialTest, TheCongratulationAtStepFourJumpsToTheGalleryWhichEndsTheTutorial) {
    // A stored 4 comes back as step 3, as the stored-start cases at the end show, so the jump to
    // 11 sets out from there.
    Start({{"curStepTutor", 4}});
    PastTheCover();
    UiController::Instance->CloseCongratulation_panel();
    EXPECT_EQ(UiController::curStepTutor(), 11);
    world.Advance(1.1);
    EXPECT_EQ(HandAt(), names::kGallery);

    Click("GalleryButton");
    EXPECT_EQ(UiController::curStepTutor(), -1);
    EXPECT_TRUE(UiController::TutorialShowed(11));
    EXPECT_EQ(HandAt(), kNoHand);
    // A second congratulation must not start the gallery hint again: step 11 counts as shown, so
    // the step stays at -1.
    UiController::Instance->CloseCongratulation_panel();
    EXPECT_EQ(UiController::curStepTutor(), -1) << "the last stage has been seen";
}

// A returning player sees no tutorial but, once, a hint at the gallery when
// the first picture is finished; it lasts until the gallery is opened.
TEST_F(TutorialTest, AReturningPlayersFinishedPictureLeadsToTheGalleryOnce) {
    Start({{"SecondPlay", 1}});
    PastTheCover();
    // Filling every slot of the first level finishes the picture without playing through it. The
    // game notices within the 1.1 seconds that follow.
    for (const auto& slot : UiController::allUiPartyContainers.at(0)) slot->curProgres = slot->maxProgres;
    world.Advance(1.1);
    EXPECT_EQ(PrefsStore::GetInt("GalleryTutorShowed"), 1);
    EXPECT_EQ(HandAt(), names::kGallery);
    // Closing the congratulation must not take the hint away; opening the gallery does that.
    UiController::Instance->CloseCongratulation_panel();
    world.Advance(2);
    EXPECT_EQ(HandAt(), names::kGallery) << "through the celebration";
    Click("GalleryButton");
    EXPECT_FALSE(UiController::NeedShowTutorial());
    EXPECT_EQ(HandAt(), kNoHand);
    Click("GalleryBack");
    // Two more seconds back on the painting screen, with the picture still finished, show that the
    // hint does not return.
    world.Advance(2);
    EXPECT_EQ(HandAt(), kNoHand);
}

// What the store holds before the start, and the step and hand position expected once the cover
// has gone.
struct StoredStartCase {
    const char* name;
    std::vector<std::pair<std::string, int>> stored;
    std::int32_t step;
    const char* hand;
    friend void PrintTo(const StoredStartCase& c, std::ostream* os) { *os << c.name; }
};

struct TutorialStartTest : TutorialTest, ::testing::WithParamInterface<StoredStartCase> {};

// Half a second after the start the stored step is shown; a returning player
// never sees the hand, whatever the taps.
TEST_P(TutorialStartTest, TheStoredStepIsShownHalfASecondAfterTheStart) {
    const StoredStartCase& c = GetParam();
    Start(c.stored);
    PastTheCover();
    EXPECT_EQ(UiController::curStepTutor(), c.step);
    EXPECT_EQ(HandAt(), c.hand);
    // Three taps are what moves a fresh game from step 1 to 2 and brings out the next hand, so
    // they try to wake a tutorial that should stay silent.
    for (int i = 0; i < 3; ++i) Click("AddMoneyButton");
    // Longer than the thirty-second wait used between steps, so a hand that was merely delayed
    // would have come out by now.
    world.Advance(45);
    // Cases that show a hand may have moved on by now, so just the silent ones are checked again.
    // The std::string makes this compare text; two char pointers would compare addresses.
    if (c.hand == std::string(kNoHand)) {
        EXPECT_EQ(HandAt(), kNoHand);
        EXPECT_FALSE(Shown(UiController::unlockPartyInfoPanel_for_hand_bullet)) << "no hint without the hand";
    }
}

// Steps 4, 6 and 8 belong to an open window, which is closed after a restart, so each falls back
// by one: a stored 6 starts as 5. Steps 5 and 9 are kept. A returning player without a stored step
// gets -1; with one, the step is kept but no hand appears.
INSTANTIATE_TEST_SUITE_P(
    Stored, TutorialStartTest,
    ::testing::Values(StoredStartCase{"ResumesAtTimeTravel", {{"curStepTutor", 5}}, 5, names::kTimeTravel},
                      StoredStartCase{"ResumesAtTheGallery", {{"curStepTutor", 9}}, 9, names::kGallery},
                      // Left with a window open: the hand goes to the button that opens it.
                      StoredStartCase{"InTheSpeedWindow", {{"curStepTutor", 4}}, 3, names::kX2Speed},
                      StoredStartCase{"InTheStore", {{"curStepTutor", 6}}, 5, names::kTimeTravel},
                      StoredStartCase{"AtTheWheel", {{"curStepTutor", 8}}, 7, names::kLuckySpin},
                      StoredStartCase{"SecondPlay", {{"SecondPlay", 1}}, -1, kNoHand},
                      StoredStartCase{"SecondPlayWithAStep", {{"SecondPlay", 1}, {"curStepTutor", 2}}, 2, kNoHand},
                      StoredStartCase{"NotToBeShown", {{"_needShowTutorial", 0}}, 1, kNoHand},
                      StoredStartCase{"Over", {{"curStepTutor", -1}}, -1, kNoHand}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

/*
 * Drives the gallery through a whole simulated game screen. A test first writes its state into the
 * static slot tables, the level setters or PrefsStore, then opens the gallery, brings a frame
 * before the camera, and clicks or drags at screen points. The outcome is read back from the
 * view's own objects, the selected picture id and the stored keys. Simulated time moves only when
 * a test advances it, so anything that settles or spawns over time needs an Advance before it is
 * checked. The last test stands apart and checks the progress label on a bare world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/hooks/tutorial_steps.hpp"
#include "gallery/catalogue/upgrade_levels.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "gallery/crowd/human.hpp"
#include "gallery/gallery_fixture.hpp"
#include "gallery/view/art_progress.hpp"
#include "gallery/view/frame_poly_reveal.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rich_label.hpp"
#include "production/ui_party_container.hpp"

using engine::PrefsStore;
using gallery_testing::GalleryWorld;

namespace {

// Every slot of a level at this share of its maximum.
void PaintLevel(int level, float share) {
    // Writes straight into the slots. The tests therefore paint before opening the gallery, or
    // call RefreshInfo afterwards, so that the view reads the new values. With a maximum of 100, a
    // share of 0.55 stores 55.
    for (const auto& slot : UiController::allUiPartyContainers[static_cast<std::size_t>(level)]) {
        slot->curProgres = slot->maxProgres * share;
    }
}

// The level index is also the picture id: choosing frame 9 is checked with PictureShown(9).
bool PictureShown(int level) { return GameController::allGunsCreate[static_cast<std::size_t>(level)]->activeSelf(); }

// GoogleTest builds a new fixture for each test, so every test gets a GalleryWorld of its own.
struct GalleryViewTest : ::testing::Test {
    // Clicks at a point on the screen and not on the object itself, so the frame has to be in
    // front of the camera first, through LookAt or by placing the camera by hand.
    void Tap(int idArt) { screen.world.Click(screen.FrameOnScreen(idArt)); }
    // The window is judged by its scale, not its active flag. Only a scale of exactly 1 counts as
    // open, so a window caught halfway through growing or shrinking counts as closed.
    bool UnlockWindowOpen() const { return screen.view().unlockWindow->transform().localScale().x == 1; }

    GalleryWorld screen;
};

TEST_F(GalleryViewTest, FrameZeroOpensPictureZeroOnAFreshStore) {
    // Picture 0 is what an untouched store selects, so the test starts from 5. Otherwise the tap
    // on frame 0 would change nothing that could be seen.
    GameController::SetIdCurGunSelect(5);
    screen.view().OpenGallery();
    EXPECT_TRUE(ChoiseArt::galleryIsOpen);
    EXPECT_FALSE(screen.Shown("SlotPanel")) << "the painting screen gives way";
    screen.LookAt(0);
    Tap(0);
    EXPECT_EQ(GameController::IdCurGunSelect(), 0);
    EXPECT_FALSE(ChoiseArt::galleryIsOpen);
    EXPECT_TRUE(screen.Shown("SlotPanel"));
    EXPECT_TRUE(PictureShown(0));
    EXPECT_FALSE(PictureShown(5));
    EXPECT_FALSE(UnlockWindowOpen());
}

TEST_F(GalleryViewTest, ALockedPictureListsWhatItStillNeeds) {
    // These three levels are just what picture 3 asks for, which leaves the painting of level 2 as
    // the one need still open.
    gallery::UpgradeLevels levels;
    levels.SetTickets(9);
    levels.SetSpeed(9);
    levels.SetCapacity(12);
    // 29.9 percent falls just short of the 30% named in the label, while the 0.31 used further
    // down passes it. The pair brackets the threshold from both sides.
    PaintLevel(2, 0.299f);
    screen.Open();
    screen.LookAt(3);
    Tap(3);
    ASSERT_TRUE(UnlockWindowOpen());
    EXPECT_EQ(screen.view().nameArt->text(), "The Starry Night");
    // The colour carries the result of each check: the unmet painting is written in EC1F40 and the
    // three met levels in 2EB246. Line breaks and commas are part of the expected text.
    EXPECT_EQ(screen.view()._needToUnlockLabel->text(),
              "<color=#223567>To unlock: </color> <color=#EC1F40>The Scream 30%</color>,<br>"
              "<color=#2EB246>Tickets Lv.9</color>, <color=#2EB246>Speed Lv.9</color>, "
              "<color=#2EB246>Capacity Lv.12</color>");
    // The two buttons share one place in the window and exclude each other: the locked one shows
    // while a need is open, the live one once all are met.
    EXPECT_FALSE(screen.view()._unlockButton->activeSelf());
    EXPECT_TRUE(screen.view()._unlockLockedButton->activeSelf());
    EXPECT_EQ(GameController::IdCurGunSelect(), 0);

    PaintLevel(2, 0.31f);
    // The window is still open from the tap. This call makes it check the needs again, after which
    // the buttons have to swap.
    screen.view().RefreshInfo(3);
    ASSERT_TRUE(screen.view()._unlockButton->activeSelf());
    EXPECT_FALSE(screen.view()._unlockLockedButton->activeSelf());
    screen.world.Click(screen.view()._unlockButton.get());
    // Unlocking is remembered as 1 under the key Art_ plus the picture id, and a missing key reads
    // as 0, which means locked.
    EXPECT_EQ(PrefsStore::GetInt("Art_3", 0), 1);
    EXPECT_EQ(GameController::IdCurGunSelect(), 3);
    EXPECT_FALSE(ChoiseArt::galleryIsOpen);
    EXPECT_FALSE(UnlockWindowOpen());
    EXPECT_EQ(levels.Tickets(), 9) << "unlocking spends no level";
}

TEST_F(GalleryViewTest, ADragOfTwentyFivePixelsSelectsNothingAndTheCameraSettlesOnTheNearestPicture) {
    screen.Open();
    screen.LookAt(1);
    const engine::Vec2 frame = screen.FrameOnScreen(1);
    // The drag starts 25 pixels left of the frame and ends right on it. The release therefore lies
    // on the frame, and only the distance travelled can keep it from counting as a tap.
    screen.Drag(frame - engine::Vec2(25, 0), {25, 0});
    EXPECT_FALSE(UnlockWindowOpen());
    // Gives the camera time to glide back to the pivot. The position is compared with a tolerance
    // of 0.05 units because it is approached gradually.
    screen.world.Advance(1.5);
    const engine::Vec3 pivot = screen.view().allPivotForCam[1]->transform().position();
    EXPECT_NEAR(screen.camera().transform().position().x, pivot.x, 0.05f);
    EXPECT_EQ(screen.view()._currentScrollId, 1);

    // The point measured before the first drag still fits, since the camera has returned to the
    // same pivot. This drag also ends on the frame, so 19 against 25 pixels is the only
    // difference.
    screen.Drag(frame - engine::Vec2(19, 0), {19, 0});
    EXPECT_TRUE(UnlockWindowOpen()) << "under twenty pixels is a tap";
}

TEST_F(GalleryViewTest, ADragAlongTheWallEndsOnTheNearestPicture) {
    screen.Open();
    screen.LookAt(0);
    // 0.37 of the screen's width is about 15 units: past half way to picture 1, 21 units on.
    const float width = screen.camera().pixelWidth();
    // Dragging to the left lowers the camera's x, which leads toward picture 1. Starting at 0.7 of
    // the width lets the pointer end at 0.33, still on the screen.
    screen.Drag({width * 0.7f, 400}, {-width * 0.37f, 0});
    screen.world.Advance(1.5);
    EXPECT_EQ(screen.view()._currentScrollId, 1);
    EXPECT_NEAR(screen.camera().transform().position().x, screen.view().allPivotForCam[1]->transform().position().x, 0.05f);
}

TEST_F(GalleryViewTest, TheSecretPictureHasAWindowOfItsOwnAndIsNotBoughtThroughTheUnlockButton) {
    screen.Open();
    screen.LookAt(9);
    Tap(9);
    EXPECT_TRUE(screen.Shown("SecretWindow"));
    EXPECT_FALSE(UnlockWindowOpen());
    EXPECT_EQ(screen.view().curSelectedArt, 9);
    // Calls the purchase directly, because the unlock window that would offer it is not open.
    // Picture 9 is the selected one at this moment, so a purchase that went by the selection alone
    // would store Art_9.
    screen.view().BuyGun(0);
    EXPECT_EQ(PrefsStore::GetInt("Art_9", 0), 0);
    EXPECT_EQ(GameController::IdCurGunSelect(), 0);
    EXPECT_TRUE(ChoiseArt::galleryIsOpen);
}

TEST_F(GalleryViewTest, TheSecretGiftUnlocksPictureNineWhateverFrameWasTappedLast) {
    screen.Open();
    // Leaves frame 3 as the last one tapped, with its window open. The forced unlock must go by
    // its argument and not by this selection, and must also close the window.
    screen.LookAt(3);
    Tap(3);
    ASSERT_TRUE(UnlockWindowOpen());
    screen.view().ForceUnlockPicture(9);
    EXPECT_EQ(PrefsStore::GetInt("Art_9", 0), 1);
    EXPECT_EQ(GameController::IdCurGunSelect(), 9);
    EXPECT_TRUE(PictureShown(9));
    EXPECT_FALSE(ChoiseArt::galleryIsOpen);
    EXPECT_FALSE(UnlockWindowOpen());
}

TEST_F(GalleryViewTest, APlaceholderFrameAnnouncesItsPictureAsComingSoon) {
    screen.world.Advance(1.5);  // past the start-up cover of the screen
    screen.Open();
    // Drops the pivot the view steers the camera toward. With a target left in place, the camera
    // could be drawn away from the position set by hand below.
    screen.view()._targetPivotPoint = nullptr;
    const engine::Vec3 at = screen.Frame(-1)->transform().position();
    engine::Transform& camera = screen.camera().transform();
    // Only x changes, to line the camera up with the placeholder. Height and distance stay as the
    // gallery set them.
    camera.SetPosition({at.x, camera.position().y, camera.position().z});
    screen.world.RunFrames(1);
    Tap(-1);
    EXPECT_EQ(screen.view().curSelectedArt, -1);
    EXPECT_TRUE(screen.Shown("ArtSoonWindow"));
    EXPECT_FALSE(UnlockWindowOpen());
    EXPECT_TRUE(ChoiseArt::galleryIsOpen);
}

TEST_F(GalleryViewTest, FramesShowTheirStateOnlyWhileTheGalleryIsOpen) {
    // Prepares three different states: picture 0 is half painted, picture 2 is full and marked
    // with its stored key, and picture 1 is left untouched and so stays locked.
    PrefsStore::SetInt("designed_2", 1);
    PaintLevel(0, 0.5f);
    PaintLevel(2, 1.0f);
    struct Case {
        int idArt;
        bool lock, coins, glow, bar, picture;
    };
    // The icon, effects and bar need both an open gallery and their own condition. The picture's
    // renderer works the other way round: it is on in every closed frame and off only for a locked
    // one in an open gallery. Frame 1 thus shows its picture when closed and hides it when open.
    auto check = [&](const Case& c, bool open) {
        ArtChoise& frame = *screen.Frame(c.idArt);
        const std::string where = "frame " + std::to_string(c.idArt) + (open ? " open" : " closed");
        EXPECT_EQ(frame._lockedIcon->activeSelf(), open && c.lock) << where;
        EXPECT_EQ(frame._coinsEffect->gameObject()->activeSelf(), open && c.coins) << where;
        EXPECT_EQ(frame._glowEffect->activeSelf(), open && c.glow) << where;
        EXPECT_EQ(frame._progress->gameObject()->activeSelf(), open && c.bar) << where;
        EXPECT_EQ(frame._myRenderer->activeSelf(), !open || c.picture) << where;
    };
    const Case cases[] = {
        {0, false, true, false, true, true},  // half painted
        {1, true, false, false, false, false},  // locked
        {2, false, true, true, false, true},  // completed: glows, no bar
    };
    // The same cases run closed, open and closed again, so the last pass proves that closing
    // undoes everything opening switched on.
    for (const Case& c : cases) check(c, false);
    screen.Open();
    for (const Case& c : cases) check(c, true);
    EXPECT_FLOAT_EQ(screen.Frame(0)->_coinsEffect->emission.rateOverTime, 6);
    EXPECT_FLOAT_EQ(screen.Frame(0)->_progress->Progress(), 0.5f);
    EXPECT_TRUE(screen.Frame(9)->_goldFrame == nullptr || !screen.Frame(9)->_goldFrame->activeSelf())
        << "the secret picture is locked";
    screen.view().CloseGallery();
    for (const Case& c : cases) check(c, false);
}

TEST_F(GalleryViewTest, TheSecretPicturesGoldFrameShowsOnceItIsUnlocked) {
    // Stored before the gallery opens, so that frame 9 is already unlocked when it works out what
    // to show.
    PrefsStore::SetInt("Art_9", 1);
    screen.Open();
    ASSERT_NE(screen.Frame(9)->_goldFrame, nullptr);
    EXPECT_TRUE(screen.Frame(9)->_goldFrame->activeSelf());
    screen.view().CloseGallery();
    EXPECT_FALSE(screen.Frame(9)->_goldFrame->activeSelf());
}

TEST_F(GalleryViewTest, PicturesInTheirFramesShowHowFarTheyArePainted) {
    // An Art picture's copy draws the very materials its slots dissolve.
    UiPartyContainer& slot = *UiController::allUiPartyContainers[0][0];
    const auto renderers = screen.view().allPivotForArtInRoom[0]->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    // Compares pointers, not contents. An equal copy of the material would look right at first but
    // would not follow the slot as it is painted.
    EXPECT_EQ(renderers.front()->drawnMaterial().get(), slot.curGunMat.get());

    // A Poly picture's copy shows the pieces its own level has reached.
    PaintLevel(1, 0.55f);
    screen.Open();
    auto* reveal = screen.view().allPivotForArtInRoom[1]->GetComponentInChildren<gallery::FramePolyReveal>(true);
    ASSERT_NE(reveal, nullptr);
    std::size_t shown = 0, pieces = 0;
    // A std::function is used because the lambda calls itself by name, which a lambda held in an
    // auto variable cannot do. The object passed in is counted too, so the total includes the
    // root.
    std::function<void(const engine::GameObject&)> count = [&](const engine::GameObject& object) {
        ++pieces;
        shown += object.activeSelf() ? 1 : 0;
        for (const auto& child : object.children()) count(*child);
    };
    count(*reveal->gameObject());
    ASSERT_GT(pieces, 4u);
    // Piece i shows from i / N on: the root and pieces 1 to floor(0.55 N).
    const auto reached = static_cast<std::size_t>(0.55 * static_cast<double>(pieces));
    EXPECT_EQ(shown, reached + 1) << "of " << pieces;
}

TEST_F(GalleryViewTest, TheDotsRowMarksTheNearestPicture) {
    screen.Open();
    screen.LookAt(4);
    const auto& dots = screen.view()._sliderPoints;
    ASSERT_EQ(dots.size(), 10u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Dot i belongs to picture i. Just one dot is enlarged, and the size is exact right after
        // LookAt, with no time advanced.
        EXPECT_FLOAT_EQ(dots[i]->transform().localScale().x, i == 4 ? 1.2f : 1.0f) << i;
    }
    EXPECT_TRUE(screen.Shown("GalleryDots"));
    screen.view().CloseGallery();
    EXPECT_FALSE(screen.Shown("GalleryDots"));
    EXPECT_FALSE(screen.Shown("GalleryUpgrades"));
}

TEST_F(GalleryViewTest, APayingVisitorsCoinFliesToTheCounterOnlyWhileTheGalleryIsOpen) {
    // Visitors appear as time passes, and the test needs at least one in the crowd.
    screen.world.Advance(1.0);
    ASSERT_NE(CrowdController::Instance, nullptr);
    ASSERT_FALSE(CrowdController::Instance->AllHumans.empty());
    Human& visitor = *CrowdController::Instance->AllHumans.front();
    const engine::GameObject* coins = screen.world.engine().Find("panel_for_coins");
    ASSERT_NE(coins, nullptr);
    // The panel may have children of its own, so the flying coin is recognised by the count rising
    // by one.
    const std::size_t before = coins->childCount();
    const double money = GameController::curMoney;
    visitor.AddMoney();
    EXPECT_EQ(coins->childCount(), before);
    // A closed gallery holds back only the flying coin. The 20 for the visit are credited all the
    // same.
    EXPECT_DOUBLE_EQ(GameController::curMoney, money + 20);
    screen.Open();
    visitor.AddMoney();
    EXPECT_EQ(coins->childCount(), before + 1);
}

TEST_F(GalleryViewTest, OpeningTheGalleryFinishesTheTutorialStepsThatPointAtIt) {
    struct Case {
        std::int32_t step;
        bool handShowing;
        std::int32_t stepAfter;
        int hints;
        // Stays 0 when the hook that marks the tutorial as shown is not called.
        std::int32_t showed;
    };
    // Step 9 moves on to 10 with one hint, but only while the hand is showing. Step 11 ends the
    // tutorial with -1 and records 11 as shown. Step 4 does not concern the gallery, so it stays
    // as it is and its hand stays visible.
    for (const Case& c : {Case{9, true, 10, 1, 0}, Case{9, false, 9, 0, 0}, Case{11, true, -1, 0, 11},
                          Case{4, true, 4, 0, 0}}) {
        std::int32_t step = c.step, showed = 0;
        bool showing = c.handShowing;
        int hints = 0;
        // The hooks are static and capture this round's local variables by reference. They must be
        // reset before the round ends, or a later call would reach variables that no longer exist.
        core::TutorialSteps::currentStep = [&] { return step; };
        core::TutorialSteps::setStep = [&](std::int32_t s) { step = s; };
        core::TutorialSteps::handShowing = [&] { return showing; };
        core::TutorialSteps::hideHand = [&] { showing = false; };
        core::TutorialSteps::nextStepTutur = [&] { ++hints; };
        core::TutorialSteps::setTutorialShowed = [&](std::int32_t s) { showed = s; };
        screen.view().OpenGallery();
        EXPECT_EQ(step, c.stepAfter) << "from step " << c.step;
        EXPECT_EQ(hints, c.hints) << "from step " << c.step;
        EXPECT_EQ(showed, c.showed) << "from step " << c.step;
        // The hand is hidden exactly when the step moves on. In the last case it was showing and
        // the step is unchanged, so it must still show.
        EXPECT_EQ(showing, c.handShowing && c.stepAfter == c.step) << "from step " << c.step;
        // The next case opens the same gallery again, so it has to be closed first, while the
        // hooks can still be called.
        screen.view().CloseGallery();
        core::TutorialSteps::Reset();
    }
}

TEST(ArtProgressTest, TheLabelShowsTheShortestFormOfTwoDecimals) {
    testing_support::TestWorld world;
    auto* bar = world.engine().CreateObject("Bar")->AddComponent<Art_Progress>();
    engine::GameObject* label = world.engine().CreateObject("Label");
    bar->_progressLabel = label->AddComponent<engine::TextMesh3D>();
    struct Case {
        float value;
        const char* text;
    };
    // Percentages are rounded to two decimals and lose their trailing zeros: 12.346 becomes 12.35,
    // and 99.90 becomes 99.9.
    for (const Case& c : {Case{0.5f, "50%"}, Case{1.0f / 3, "33.33%"}, Case{0, "0%"}, Case{1, "100%"},
                          Case{0.999f, "99.9%"}, Case{0.12346f, "12.35%"}}) {
        bar->SetProgress(c.value);
        EXPECT_EQ(bar->_progressLabel->text, c.text) << c.value;
        // Only the label is rounded. The bar keeps the value it was given, so 0.12346 does not
        // turn into 0.1235.
        EXPECT_FLOAT_EQ(bar->Progress(), c.value);
    }
}

}  // namespace

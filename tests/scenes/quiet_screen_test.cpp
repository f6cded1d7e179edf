// The real painting screen left alone: once nothing a player can see moves,
// no frame asks the window loop for the next one, so it may sleep.

#include <gtest/gtest.h>

#include "gallery/view/choise_art.hpp"
#include "game/game_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "progression/prestige/loader_panel_for_prestige.hpp"
#include "scenes/game_scenes.hpp"

namespace {

struct QuietScreenTest : ::testing::Test {
    void SetUp() override {
        engine::PrefsStore::SetInt("_needShowTutorial", 0);
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
        world.engine().LoadScene("Main");
        world.Advance(LoaderPanelForPrestige::kStartCoverSeconds + 3);
    }
    // Frames of these seconds that asked for the next one.
    int FramesAskingForTheNext(double seconds) {
        int asking = 0;
        const double end = world.engine().time().unscaledTime + seconds;
        while (world.engine().time().unscaledTime < end) {
            world.RunFrames(1);
            if (world.engine().NeedsNextFrame()) ++asking;
        }
        return asking;
    }
    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(QuietScreenTest, WithTheTutorialOverAndNoInputNoFrameAsksForTheNext) {
    ASSERT_FALSE(ChoiseArt::galleryIsOpen);
    const double money = GameController::curMoney;
    EXPECT_EQ(FramesAskingForTheNext(3), 0);
    EXPECT_GT(GameController::curMoney, money) << "the income ticks on all the same";
}

TEST_F(QuietScreenTest, TheOpenGalleryKeepsItsVisitorsMoving) {
    ChoiseArt::Instance->OpenGallery();
    EXPECT_GT(FramesAskingForTheNext(3), 0);
}

}  // namespace

/*
 * Checks how elements are repositioned to suit the screen. An adapter can replace its element's
 * local y with a set height, and a notch component lowers its element by a height of its own. The
 * tests build elements in a headless world, let the components act on activation or on a frame,
 * and compare the resulting positions and the static list of adapters.
 */
#include <gtest/gtest.h>

#include "device/screen/android_notch.hpp"
#include "device/screen/screen_adapter.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/game_object.hpp"

using Kestrix::ScreenAdapter;
using Kestrix::ScreenController;

namespace {

class ScreenAdaptationTest : public ::testing::Test {
protected:
    // An element at (3, 4, 5) whose adapter has the editor's values when it is created.
    ScreenAdapter* Adapter(bool useNoAds, float height) {
        engine::GameObject* element = world.engine().CreateObject("Element");
        // Hidden until the fields are set, because the adapter applies them as soon as it becomes
        // active.
        element->SetActive(false);
        element->transform().SetLocalPosition({3, 4, 5});
        auto* adapter = element->AddComponent<ScreenAdapter>();
        adapter->UseNoAdsSettings = useNoAds;
        adapter->NoAdsHeight = height;
        element->SetActive(true);
        return adapter;
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(ScreenAdaptationTest, AnAdapterTakesTheBannerFreeHeightOnlyWhenAskedTo) {
    ScreenAdapter* kept = Adapter(false, -80);
    ScreenAdapter* moved = Adapter(true, -80);
    EXPECT_EQ(kept->transform().localPosition(), engine::Vec3(3, 4, 5));
    EXPECT_EQ(moved->transform().localPosition(), engine::Vec3(3, -80, 5));
    EXPECT_FLOAT_EQ(moved->TransformPosition.y, -80);
    ASSERT_EQ(ScreenController::AllAdapters.size(), 2u);
    EXPECT_EQ(ScreenController::AllAdapters[0].get(), kept);
    EXPECT_EQ(ScreenController::AllAdapters[1].get(), moved);
}

TEST_F(ScreenAdaptationTest, DestroyedAdaptersStayListedAndUpdatingSkipsThem) {
    ScreenAdapter* gone = Adapter(true, 10);
    ScreenAdapter* live = Adapter(true, 20);
    world.engine().Destroy(gone->gameObject());
    // A frame passes so that the destruction has gone through before the list is walked.
    world.RunFrames(1);
    // Moved away by hand, so that only the update can bring y back to 20; x and z keep the 0 given
    // here.
    live->transform().SetLocalPosition({0, 0, 0});
    ScreenController::UpdateAdapters();
    EXPECT_EQ(ScreenController::AllAdapters.size(), 2u);
    EXPECT_EQ(live->transform().localPosition(), engine::Vec3(0, 20, 0));
    EXPECT_FALSE(ScreenController::ThisIsXScreen() || ScreenController::ThisIsIPad());
}

TEST_F(ScreenAdaptationTest, TheNotchMovesItsElementDownByItsHeightAtStart) {
    const struct {
        float height;
        float y;
    } cases[] = {{0, 7}, {2.5f, 4.5f}, {-3, 10}};
    // From y 7, a height of 2.5 gives 7 - 2.5 = 4.5, and a negative height of -3 raises the
    // element to 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        engine::GameObject* element = world.engine().CreateObject("Bar");
        element->transform().SetPosition({1, 7, 2});
        element->AddComponent<AndroidNotch>()->_height = c.height;
        world.RunFrames(1);
        EXPECT_EQ(element->transform().position(), engine::Vec3(1, c.y, 2));
    }
}

}  // namespace

/*
 * Loads a loader scene beside a three-stage main scene and watches, frame by frame, how the
 * progress bar fills and when the loader goes away. Offline it leaves once the main scene is
 * loaded and the bar is full; online it also waits for the ads controller. The fixture just
 * registers the scenes, so a test sets the network state first, then loads the scene and runs
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/loader/loader_panel.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/ui/image.hpp"
#include "progression/ads/ads_controller.hpp"

using testing_support::TestWorld;

namespace {

// A stand-in main scene whose ads controller reports ready when told to.
struct LoaderTest : ::testing::Test {
    void SetUp() override {
        world.engine().RegisterScene("Loader", {{[this](engine::Scene& scene) {
            engine::GameObject* root = scene.CreateObject("Loader");
            engine::GameObject* bar = scene.CreateObject("Bar", root);
            bar->AddComponent<engine::RectTransform>();
            // Set when the scene is built, not when it is registered, so it is empty until then.
            // Tests check it before each read because the loader may have closed during the frame.
            progress = bar->AddComponent<engine::Image>();
            auto* loader = root->AddComponent<LoaderPanel>();
            loader->_progressBar = progress;
            loader->_panel = bar;
        }}});
        auto stage = [](engine::Scene& scene) { scene.CreateObject("Stage"); };
        world.engine().RegisterScene(LoaderPanel::MainSceneName(), {{stage, stage, stage}});
    }
    void SetOnline(bool online) {
        // The flag is copied into the probe, which is called after this method has returned.
        world.engine().application().reachabilityProbe = [online] {
            return online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                          : engine::NetworkReachability::NotReachable;
        };
    }
    TestWorld world;
    testing_support::GameStateReset reset;
    engine::Ref<engine::Image> progress;
};

TEST_F(LoaderTest, OfflineTheLoaderClosesAsSoonAsTheMainSceneHasLoaded) {
    SetOnline(false);
    world.engine().LoadScene("Loader");
    float seen = 0;
    // The frame limit ends the loop if the loader never closes; the checks below then fail instead
    // of hanging.
    for (int frame = 0; frame < 20 && world.engine().GetScene("Loader"); ++frame) {
        world.RunFrames(1);
        if (progress) seen = std::max(seen, progress->fillAmount());
    }
    EXPECT_NE(world.engine().GetScene(LoaderPanel::MainSceneName()), nullptr);
    EXPECT_EQ(world.engine().GetScene("Loader"), nullptr);
    EXPECT_GT(seen, 0.4f) << "the bar follows the load";
}

TEST_F(LoaderTest, TheBarFillsVisiblyBeforeTheLoaderCloses) {
    SetOnline(false);
    world.engine().LoadScene("Loader");
    std::vector<float> shown;
    for (int frame = 0; frame < 60 && world.engine().GetScene("Loader"); ++frame) {
        world.RunFrames(1);
        // Equal neighbours are skipped, so the count below is of visible changes, not of frames.
        if (progress && (shown.empty() || progress->fillAmount() != shown.back())) shown.push_back(progress->fillAmount());
    }
    ASSERT_EQ(world.engine().GetScene("Loader"), nullptr);
    ASSERT_FALSE(shown.empty());
    EXPECT_FLOAT_EQ(shown.back(), 1) << "full before it closes";
    EXPECT_GE(shown.size(), 8u) << "a load of three stages still fills over several frames";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST(LoaderBar, ALongFrameMovesTheBarOneShortStep) {
    struct Case {
        float shown, loaded, seconds, next;
    };
    // The bar moves at most 4 lengths a second: 1/60 s gives 4/60, and 2 s is cut to 1/30 s,
    // giving 4/30. From 0.5 a frame could reach 0.567, but the load at 0.52 stops it.
    const Case cases[] = {
        {0, 1, 1.0f / 60, 4.0f / 60},    // a frame's worth
        {0, 1, 2, 4.0f / 30},            // a long frame counts as a thirtieth
        {0.5f, 0.52f, 1.0f / 60, 0.52f},  // never beyond the load
        {0.5f, 0.3f, 1.0f / 60, 0.5f},    // never back
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LoaderPanel::ShownProgress(c.shown, c.loaded, c.seconds), c.next);
}

TEST_F(LoaderTest, OnlineTheLoaderWaitsForTheAdServices) {
    SetOnline(true);
    world.engine().LoadScene("Loader");
    world.RunFrames(30);
    EXPECT_NE(world.engine().GetScene("Loader"), nullptr) << "no ads controller yet";

    // The ads controller launches its services when it starts.
    world.engine().CreateObject("Ads", nullptr)->AddComponent<AdsController>();
    world.RunFrames(4);
    EXPECT_EQ(world.engine().GetScene("Loader"), nullptr);
}

}  // namespace

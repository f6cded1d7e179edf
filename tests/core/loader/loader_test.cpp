#include <gtest/gtest.h>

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
            progress = bar->AddComponent<engine::Image>();
            auto* loader = root->AddComponent<LoaderPanel>();
            loader->_progressBar = progress;
            loader->_panel = bar;
        }}});
        auto stage = [](engine::Scene& scene) { scene.CreateObject("Stage"); };
        world.engine().RegisterScene(LoaderPanel::MainSceneName(), {{stage, stage, stage}});
    }
    void SetOnline(bool online) {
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
    for (int frame = 0; frame < 20 && world.engine().GetScene("Loader"); ++frame) {
        world.RunFrames(1);
        if (progress) seen = std::max(seen, progress->fillAmount());
    }
    EXPECT_NE(world.engine().GetScene(LoaderPanel::MainSceneName()), nullptr);
    EXPECT_EQ(world.engine().GetScene("Loader"), nullptr);
    EXPECT_GT(seen, 0.4f) << "the bar follows the load";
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

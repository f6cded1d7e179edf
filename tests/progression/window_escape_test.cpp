// Escape over the reward windows: the one shown last closes first, through
// the same path as its close button; a window whose close button is hidden
// (a free time travel) stays.

#include <gtest/gtest.h>

#include "platform/ui/window_stack.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/reward_fixture.hpp"
#include "progression/store/store_panel.hpp"

namespace {

using WindowEscapeTest = reward_testing::RewardScreenTest;

bool ShownByScale(const engine::Ref<engine::GameObject>& window) {
    return window && window->transform().localScale().x > 0;
}

TEST_F(WindowEscapeTest, TheWindowShownLastClosesFirstAsItsCloseButtonWould) {
    AdsController& ads = Ads();
    engine::WindowStack& windows = *engine::WindowStack::Of(world.engine());
    ASSERT_TRUE(windows.empty()) << "nothing is open on the bare painting screen";

    Store().OpenStore();
    ads.OpenSpeedBoost_window();
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(ShownByScale(ads.speedBoost_window));
    EXPECT_TRUE(Store().IsOpen());
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(Store().IsOpen());
    EXPECT_TRUE(windows.empty());

    ads.OpenTimeTrevel(300);
    ASSERT_TRUE(Active(ads.timeTrevel_window.get()));
    ASSERT_TRUE(Active(ads.blackScreen.get()));
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(Active(ads.timeTrevel_window.get()));
    EXPECT_FALSE(Active(ads.blackScreen.get())) << "closed the way its close button closes it";

    ads.OpenTimeTrevel(120.5f);  // free: no close button
    world.PressKey(engine::Key::Escape);
    EXPECT_TRUE(Active(ads.timeTrevel_window.get()));
    ads.CloseTimeTrevel();

    ads.ShowNoInternet();
    world.PressKey(engine::Key::Escape);
    EXPECT_FALSE(Active(ads.noInternet_window.get()));
    EXPECT_TRUE(windows.empty());
}

}  // namespace

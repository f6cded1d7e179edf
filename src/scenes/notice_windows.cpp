/*
 * Builds two windows once, hides them and hands them to the ads controller, which keeps them in
 * its fields. Each has a single button whose click calls back into that controller, and the same
 * button is registered with the window stack as the way to close the window.
 */
#include "scenes/notice_windows.hpp"

#include "progression/ads/ads_controller.hpp"
#include "scenes/palette.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using window_kit::OnClick;

constexpr engine::Vec2 kCard{440, 340};
constexpr engine::Vec2 kButton{260, 70};

}  // namespace

// The click handlers use ads long after this call returns, so they get it through OnClick and
// capture nothing themselves.
void BuildNoticeWindows(engine::GameObject* canvas, AdsController& ads) {
    window_kit::Card offline = window_kit::MakeCard(canvas, "NoInternetWindow", kCard, "globe", palette::kInkSoft,
                                                    "ui_no_connection", "ui_no_connection_text");
    engine::Button* ok =
        window_kit::MakeActionButton(offline.body, "Ok", {0, 36}, kButton, palette::kInk, nullptr, "ui_ok").button;
    OnClick(ok, ads, [](AdsController& a) { a.CloseNoNInternet_window(); });
    ads.noInternet_window = offline.window;
    offline.window->SetActive(false);
    // The stack gets the OK button, so leaving through the stack and pressing OK are meant to end
    // in the same controller call.
    window_kit::OnWindowStack(offline.window, ok);

    window_kit::Card gems = window_kit::MakeModalCard(canvas, "BuyMoreWindow", kCard, "diamond", window_kit::kGemBlue,
                                                      "ui_need_more_gems", "ui_need_more_gems_text");
    // Its only way out, the store button, is its close button.
    engine::Button* store = window_kit::MakeActionButton(gems.body, "Store", {0, 36}, kButton, palette::kAccent,
                                                         "shopping-cart", "ui_store")
                                .button;
    OnClick(store, ads, [](AdsController& a) { a.CloseBuymoreWindow(); });
    ads.buymoreWindow = gems.window;
    gems.window->SetActive(false);
    window_kit::OnWindowStack(gems.window, store);
}

}  // namespace scenes

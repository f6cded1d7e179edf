/*
 * Creates the object that carries RateUsController and the modal card it works with, then ties
 * them together. Rate calls SetRate, while Later and the cross both call NotSetRate. The cross is
 * also the button given to the window stack, so Escape counts as not rating.
 */
#include "scenes/rate_us_panel.hpp"

#include "device/rate_us/rate_us_controller.hpp"
#include "platform/scene.hpp"
#include "scenes/palette.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using window_kit::OnClick;

constexpr engine::Vec2 kCard{440, 400};
constexpr engine::Vec2 kButton{260, 66};

}  // namespace

void BuildRateUs(engine::Scene& scene, engine::GameObject* canvas) {
    auto* rateUs = scene.CreateObject("RateUs")->AddComponent<RateUsController>();
    window_kit::Card card = window_kit::MakeModalCard(canvas, "RateUsPanel", kCard, "star", palette::kGold,
                                                      "ui_rate_us", "ui_rate_us_text");
    OnClick(
        window_kit::MakeActionButton(card.body, "Rate", {0, 112}, kButton, palette::kGreen, "thumbs-up", "ui_rate_now")
            .button,
        *rateUs, [](RateUsController& r) { r.SetRate(); });
    const window_kit::ActionButton later =
        window_kit::MakeActionButton(card.body, "Later", {0, 32}, kButton, window_kit::kPlain, nullptr, "ui_later");
    // The plain button needs dark text, unlike the green one above it.
    later.label->SetColor(palette::kInk);
    OnClick(later.button, *rateUs, [](RateUsController& r) { r.NotSetRate(); });
    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, *rateUs, [](RateUsController& r) { r.NotSetRate(); });
    window_kit::OnWindowStack(card.window, close);
    // The controller reaches the window through this field, so it has to be set before the prompt
    // can be shown.
    rateUs->panelRateUs = card.window;
}

}  // namespace scenes

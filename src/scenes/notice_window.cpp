/*
 * Opens a notice on demand and destroys it when it closes, so nothing is kept between two uses.
 * OpenNotice builds the dim layer, the card and a row of buttons sized to their number; the
 * buttons and the window stack share one close function.
 */
#include "scenes/notice_window.hpp"

#include "platform/engine.hpp"
#include "platform/ui/window_stack.hpp"
#include "scenes/palette.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCard{460, 300};
constexpr float kButtonGap = 20;
constexpr float kButtonHeight = 60;

}  // namespace

std::string WithValue(std::string text, const std::string& value) {
    // Only the first "{0}" is replaced, and a text without one comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

engine::GameObject* OpenNotice(engine::GameObject* canvas, const char* name, const std::string& title,
                               const std::string& text, std::vector<NoticeButton> buttons) {
    engine::GameObject* dim =
        UiBuilder::CreatePanel(canvas, name, {0, 0}, {1, 1}, engine::Vec4(0), window_kit::kDim)->gameObject();
    // The close function holds a handle and tests it, so a call after the window is gone does
    // nothing.
    engine::Ref<engine::GameObject> window(dim);
    auto close = [window] {
        if (window) engine::Engine::Current().Destroy(window.get());
    };
    dim->AddComponent<engine::StackedWindow>()->close = close;

    engine::GameObject* card =
        UiBuilder::CreatePanelAt(dim, "Card", kCentre, {0, 0}, kCard, Color::White(), 26)->gameObject();
    engine::Label* titleLabel = UiBuilder::CreateLabel(card, "Title", title, 30, palette::kInk);
    titleLabel->SetBold(true);
    engine::Place(titleLabel, {0.5f, 1}, {0, -48}, {410, 50}, kCentre);
    engine::Label* textLabel =
        UiBuilder::CreateLabel(card, "Text", text, 22, palette::kInkSoft, engine::TextAnchor::UpperCenter);
    engine::Place(textLabel, {0.5f, 1}, {0, -140}, {410, 120}, kCentre);

    const float count = static_cast<float>(buttons.size());
    // The row fills the card less 60. Two buttons are (400 - 20) / 2 = 190 wide and centred at
    // -105 and 105; a single one is 400 wide at 0.
    const float width = (kCard.x - 60 - kButtonGap * (count - 1)) / count;
    float x = -(width + kButtonGap) * (count - 1) / 2;
    for (NoticeButton& choice : buttons) {
        engine::ButtonStyle style;
        style.background = choice.color;
        style.text = choice.textColor;
        style.cornerRadius = 22;
        engine::Button* button = UiBuilder::CreateButton(card, choice.name, choice.label, {width, kButtonHeight}, style);
        engine::Place(button, {0.5f, 0}, {x, 52}, {width, kButtonHeight}, kCentre);
        // The action is moved into the handler, which outlives the buttons list.
        button->onClick.Subscribe([close, action = std::move(choice.action)] {
            close();
            if (action) action();
        });
        x += width + kButtonGap;
    }
    return dim;
}

}  // namespace scenes

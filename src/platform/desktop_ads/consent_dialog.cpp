/*
 * Builds the consent question and delivers a single answer. Open covers the canvas with a dim
 * layer, puts the dialog component on it, stores the handler and adds the window with its texts
 * and two buttons. Both buttons lead to Answer, which destroys the layer with everything on it and
 * then calls the handler.
 */
#include "platform/desktop_ads/consent_dialog.hpp"

#include "platform/engine.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/window_stack.hpp"

namespace desktop_ads {
namespace {

// The kit places its widgets by their centres.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec4;

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kWindow{0.98f, 0.96f, 0.91f, 1};
constexpr Color kInk{0.16f, 0.15f, 0.2f, 1};
constexpr engine::ButtonStyle kAcceptStyle{{0.27f, 0.64f, 0.36f, 1}, Color::White(), 24, 32};
constexpr engine::ButtonStyle kDeclineStyle{{0.85f, 0.83f, 0.8f, 1}, kInk, 24, 32};

}  // namespace

ConsentDialog* ConsentDialog::Open(KitUi& ui, AnswerHandler onAnswer) {
    // The dim layer catches every pointer: the question must be answered first.
    engine::Image* dim = UiBuilder::CreatePanel(&ui.Canvas(), "ConsentDialog", {0, 0}, {1, 1}, Vec4(0), kDim);
    auto* dialog = dim->gameObject()->AddComponent<ConsentDialog>();
    // On the stack so Escape does not reach the windows below; it needs an answer, not Escape.
    dim->gameObject()->AddComponent<engine::StackedWindow>()->mustAnswer = true;
    dialog->onAnswer_ = std::move(onAnswer);

    engine::Image* window =
        UiBuilder::CreatePanelAt(dim->gameObject(), "Window", {0.5f, 0.5f}, {0, 0}, {460, 360}, kWindow, 24);
    engine::GameObject* body = window->gameObject();
    engine::Label* title = UiBuilder::CreateLabel(body, "Title", ui.Text("ui_consent_title"), 30, kInk);
    engine::Place(title, {0.5f, 1}, {0, -50}, {400, 50}, kCentre);
    title->SetBold(true);
    engine::Label* text =
        UiBuilder::CreateLabel(body, "Text", ui.Text("ui_consent_text"), 21, kInk, TextAnchor::UpperCenter);
    // The text spans 85 to 245 below the window's top edge. That leaves 10 under the title, which
    // ends at 75, and 23 above the buttons, which begin at 268.
    engine::Place(text, {0.5f, 1}, {0, -165}, {400, 160}, kCentre);

    dialog->decline_ =
        UiBuilder::CreateButton(body, "Decline", ui.Text("ui_consent_decline"), {190, 64}, kDeclineStyle);
    // Centres at -105 and 105 with a width of 190 leave a gap of 20 between the buttons and 30 to
    // either side of the 460 wide window.
    engine::Place(dialog->decline_.get(), {0.5f, 0}, {-105, 60}, {190, 64}, kCentre);
    dialog->accept_ = UiBuilder::CreateButton(body, "Accept", ui.Text("ui_consent_accept"), {190, 64}, kAcceptStyle);
    engine::Place(dialog->accept_.get(), {0.5f, 0}, {105, 60}, {190, 64}, kCentre);
    dialog->decline_->onClick.Subscribe([dialog] { dialog->Answer(false); });
    dialog->accept_->onClick.Subscribe([dialog] { dialog->Answer(true); });
    return dialog;
}

void ConsentDialog::Answer(bool personalisedAds) {
    // The first answer wins; a further click on either button changes nothing.
    if (answered_) return;
    answered_ = true;
    engine::Engine::Current().Destroy(gameObject());
    // Read after Destroy was requested, so this relies on the component staying in memory until
    // the call ends. The local copy keeps the handler alive while it runs.
    auto onAnswer = std::move(onAnswer_);
    if (onAnswer) onAnswer(personalisedAds);
}

}  // namespace desktop_ads

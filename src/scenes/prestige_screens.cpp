/*
 * Builds the prestige button, the prestige window, its confirmation window and the loading panel,
 * and stores the objects the controller has to reach in UiController's public fields. Control runs
 * through the controller: the button opens the first window, Restart there opens the warning
 * window, and Confirm in that one calls GetPrestige. The click handlers hold no state of their
 * own; they call a controller method, and the dim's handler first looks at which window is active.
 * The controller's dim must already be set when this code runs, and the column must already hold
 * its top bar.
 */
#include "scenes/prestige_screens.hpp"

#include "game/ui_controller.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/prestige/loader_panel_for_prestige.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using window_kit::OnClick;

constexpr Color kPrestigePurple = Color::FromBytes(128, 84, 196);
// The width also sets the room for the info text, so a change here reflows that text as well.
constexpr Vec2 kCard{460, 420};
constexpr Vec2 kWideButton{300, 70};
constexpr Vec2 kPillSize{62, 30};

// The column needs its "TopBar" child before this runs, because the button is parented to it. The
// button's own text is empty: the star and the multiplier are separate children, and the
// multiplier label goes to the controller.
void BuildPrestigeButton(engine::GameObject* column, UiController& ui) {
    engine::ButtonStyle style;
    style.background = kPrestigePurple;
    style.cornerRadius = 15;
    // In the top bar, between the income multiplier it raises and the money per tap: the column's
    // top row is taken by the completion ring and the settings gear.
    engine::GameObject* bar = column->FindChild("TopBar");
    engine::Button* button = UiBuilder::CreateButton(bar, "PrestigeButton", "", kPillSize, style);
    Place(button, {0, 1}, {290, -74}, kPillSize);
    Place(UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon("star"), Vec2(14), Color::White()),
          {0, 0.5f}, {5, 0}, Vec2(14));
    engine::Label* label = widgets::BoldLabelAt(button->gameObject(), "Multiplier", 18, Color::White(),
                                                TextAnchor::MiddleCenter, {1, 0.5f}, {-3, 0}, {40, 28});
    // Best fit shrinks a longer multiplier from size 18 down to 10, so it stays inside its 40-wide
    // box on the 62-wide pill.
    label->SetBestFit(true);
    label->SetMinSize(10);
    label->SetMaxSize(18);
    ui.labelOnButton = label;
    OnClick(button, ui, [](UiController& u) { u.OpenPrestigeWindow(); });
    button->gameObject()->SetActive(false);
}

void BuildPrestigeWindow(engine::GameObject* canvas, UiController& ui) {
    window_kit::Card card = window_kit::MakeCard(canvas, "PrestigeWindow", kCard, "star", kPrestigePurple,
                                                 "ui_prestige", "ui_prestige_text");
    // The text sizes its first line at 64: drawn large and scaled down, both lines fit the card.
    constexpr float kInfoScale = 0.4f;
    // With the 0.4 scale, size 54 appears as 21.6 and the first line's 64 as 25.6.
    auto* info = UiBuilder::CreateRichLabel(card.body, "Info", "", 54, palette::kInk, TextAnchor::MiddleCenter);
    info->raycastTarget = false;
    // The box is divided by the scale it is drawn at: (460 - 50, 120) / 0.4 gives 1025 by 300,
    // which shows as 410 by 120 on the card. The centre pivot keeps the text in place when the
    // scale is applied.
    Place(info, {0.5f, 1}, {0, -240}, Vec2(kCard.x - 50, 120) / kInfoScale, Vec2(0.5f));
    info->transform().SetLocalScale(engine::Vec3(kInfoScale));
    ui.prestigeMain_infoText = info;
    // Restart resets nothing by itself; it leads to the warning window, whose Confirm button makes
    // the call.
    OnClick(window_kit::MakeActionButton(card.body, "Restart", {0, 34}, kWideButton, kPrestigePurple, "refresh",
                                         "ui_restart")
                .button,
            ui, [](UiController& u) { u.OpenWarningWindow(); });
    engine::Button* close = window_kit::CloseButton(card.body);
    OnClick(close, ui, [](UiController& u) { u.ClosePrestigeWindow(); });
    ui.prestigeMain_window = card.window;
    card.window->SetActive(false);
    // The stack gets the close button along with the window, so Escape ends in the same handler as
    // a click on the cross.
    window_kit::OnWindowStack(card.window, close);
}

// This card has no cross. Cancel takes that role, and it is the button handed to the window stack,
// so leaving with Escape cancels and does not confirm.
void BuildWarningWindow(engine::GameObject* canvas, UiController& ui) {
    window_kit::Card card = window_kit::MakeCard(canvas, "PrestigeWarningWindow", {460, 380}, "exclamation-triangle",
                                                 palette::kAccent, "ui_prestige_warning", "ui_prestige_warning_text");
    OnClick(window_kit::MakeActionButton(card.body, "Confirm", {0, 110}, kWideButton, palette::kAccent, "refresh",
                                         "ui_restart")
                .button,
            ui, [](UiController& u) { u.GetPrestige(); });
    window_kit::ActionButton cancel = window_kit::MakeActionButton(card.body, "Cancel", {0, 30}, kWideButton,
                                                                   window_kit::kPlain, nullptr, "ui_cancel");
    // The plain face takes ink text in place of the label's default colour.
    cancel.label->SetColor(palette::kInk);
    OnClick(cancel.button, ui, [](UiController& u) { u.CloseWarningWindow(); });
    ui.prestigeWarning_window = card.window;
    card.window->SetActive(false);
    window_kit::OnWindowStack(card.window, cancel.button);
}

// A tap on the dim beside the window closes it, and cancels the confirmation
// step, as their buttons do; the dim's other windows keep it for their buttons.
void CloseOnDimTap(UiController& ui) {
    // Without a dim, or without an Image on it, no tap handler is added and the windows still
    // close through their buttons.
    auto* dim = ui.blackScreenForWindow ? ui.blackScreenForWindow->GetComponent<engine::Image>() : nullptr;
    if (!dim) return;
    // The windows are looked up at the time of the tap, not now, since the dim serves other
    // windows too. If neither prestige window is active the tap does nothing; if both were, the
    // first tap would close the prestige window and the next one the warning.
    OnClick(window_kit::TapOn(dim), ui, [](UiController& u) {
        if (u.prestigeMain_window && u.prestigeMain_window->activeSelf()) {
            u.ClosePrestigeWindow();
        } else if (u.prestigeWarning_window && u.prestigeWarning_window->activeSelf()) {
            u.CloseWarningWindow();
        }
    });
}

void BuildLoaderPanel(engine::GameObject* canvas, UiController& ui) {
    engine::Image* panel =
        UiBuilder::CreatePanel(canvas, "PrestigeLoader", {0, 0}, {1, 1}, engine::Vec4(0), palette::kLoaderTop);
    engine::GameObject* body = panel->gameObject();
    engine::Label* title = widgets::BoldLabelAt(body, "Title", 36, Color::White(), TextAnchor::MiddleCenter,
                                                {0.5f, 0.5f}, {0, 60}, {400, 60});
    window_kit::Translate(title, "ui_loading");
    engine::Image* bar = UiBuilder::CreatePanelAt(body, "Bar", {0.5f, 0.5f}, {0, -10}, {360, 26},
                                                  Color::FromBytes(255, 255, 255, 60), 13);
    // A filled image shows a fraction of its width, so progress can move through the fill amount
    // alone, without resizing the bar.
    engine::Image* fill =
        UiBuilder::CreatePanel(bar->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0), palette::kGold, 13);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    auto* loader = body->AddComponent<LoaderPanelForPrestige>();
    loader->fillProgress = fill;
    ui.LoaderPanelGO = body;
}

}  // namespace

void BuildPrestigeScreens(engine::GameObject* column, engine::GameObject* canvas, UiController& ui) {
    BuildPrestigeButton(column, ui);
    BuildPrestigeWindow(canvas, ui);
    BuildWarningWindow(canvas, ui);
    CloseOnDimTap(ui);
    BuildLoaderPanel(canvas, ui);
}

}  // namespace scenes

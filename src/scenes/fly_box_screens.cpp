/*
 * Builds what the flying bonus box needs: points for its flight, the box itself and the window
 * that shows its bonus. Everything made is stored in the FlyBox, which owns the flight and the
 * bonus, while taps go to the UI controller, which opens the window or takes the reward. The three
 * building steps fill different fields and none reads what another made. Box and window start
 * switched off.
 */
#include "scenes/fly_box_screens.hpp"

#include "game/ui_controller.hpp"
#include "platform/ui/ui_builder.hpp"
#include "progression/flybox/fly_box.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using progression::FlyBox;
using window_kit::OnClick;

// The box's side, and also how far beyond the screen's edge the flight's ends lie. A centre 76 out
// with a half width of 38 leaves the whole box 38 clear of the edge.
constexpr float kBox = 76;
// Heights (from the top) of the flight's ends: over the picture, under the top bar.
constexpr float kFlightHeights[] = {-250, -320, -390};
// The position in this list is the bonus's index, used for both the box's icon and the window's
// picture. A list shorter than kBonusCount would still compile and leave null names at its end, so
// the two must grow together.
constexpr const char* kBonusIcons[FlyBox::kBonusCount] = {"diamond", "usd", "hand-pointer-o", "hourglass-half"};
constexpr Color kBoxOrange = Color::FromBytes(245, 140, 40);

void BuildPivots(engine::GameObject* canvas, FlyBox& box) {
    // Each turn adds one start and one end, so both lists keep the same length and order.
    for (const float y : kFlightHeights) {
        engine::RectTransform* start = UiBuilder::CreateRect(canvas, "FlyStart", Vec2(0));
        start->SetAnchor({0, 1}, {0.5f, 0.5f});
        start->SetAnchoredPosition({-kBox, y});
        box.startPivots.emplace_back(start);
        engine::RectTransform* end = UiBuilder::CreateRect(canvas, "FlyEnd", Vec2(0));
        end->SetAnchor({1, 1}, {0.5f, 0.5f});
        // Each end is 40 lower than the start of the same index: -250 on the left goes with -290
        // on the right.
        end->SetAnchoredPosition({kBox, y - 40});
        box.endPivots.emplace_back(end);
    }
}

void BuildBox(engine::GameObject* canvas, FlyBox& box, UiController& ui) {
    engine::ButtonStyle style;
    style.background = kBoxOrange;
    style.cornerRadius = 20;
    engine::Button* button = UiBuilder::CreateButton(canvas, "FlyRewardBox", "", Vec2(kBox), style);
    // The box waits outside the left edge, held by its centre as the flight points are.
    Place(button, {0, 1}, {-kBox, -300}, Vec2(kBox), Vec2(0.5f));
    box._flyRewardIcon =
        widgets::GlyphAt(button->gameObject(), "Icon", "gift", 40, Color::White(), {0.5f, 0.5f}, Vec2(0));
    box._flyRewardObject = button->transform().rect();
    OnClick(button, ui, [](UiController& u) { u.ShowFlyRewardWindow(); });
    for (int i = 0; i < FlyBox::kBonusCount; ++i) {
        // Both lists get the same picture for an index, so the box in flight and its window agree
        // on the bonus.
        box._flyRewardIcons[static_cast<std::size_t>(i)] = engine::Sprite::Icon(kBonusIcons[i]);
        box._flyRewardWindowPictures[static_cast<std::size_t>(i)] = engine::Sprite::Icon(kBonusIcons[i]);
    }
    button->gameObject()->SetActive(false);
}

engine::Label* Text(engine::GameObject* parent, const char* name, float size, Color color, Vec2 anchor, Vec2 position,
                    Vec2 area) {
    return widgets::BoldLabelAt(parent, name, size, color, TextAnchor::MiddleCenter, anchor, position, area);
}

void BuildWindow(engine::GameObject* canvas, FlyBox& box, UiController& ui) {
    window_kit::Card card =
        window_kit::MakeModalCard(canvas, "FlyRewardWindow", {440, 440}, "gift", kBoxOrange, nullptr, nullptr);
    engine::GameObject* body = card.body;
    box._flyRewardWindowTitle = Text(body, "Title", 30, palette::kInk, {0.5f, 1}, {0, -58}, {380, 44});
    box._flyRewardWindowPicture = widgets::GlyphAt(body, "Picture", "gift", 84, kBoxOrange, {0.5f, 1}, {0, -110});
    box._flyRewardWindowValue = Text(body, "Value", 28, palette::kInk, {0.5f, 1}, {0, -212}, {400, 44});

    window_kit::ActionButton take =
        window_kit::MakeActionButton(body, "Get", {-100, 30}, {180, 70}, window_kit::kPlain, nullptr);
    // The plain button needs dark text in place of the label's own colour.
    take.label->SetColor(palette::kInk);
    box._flyRewardWindowGetValue = take.label;
    OnClick(take.button, ui, [](UiController& u) { u.GetFlyReward(); });

    window_kit::ActionButton ad =
        window_kit::MakeActionButton(body, "GetWithAd", {100, 30}, {180, 70}, window_kit::kAdGreen, "film");
    box._flyRewardWindowAdValue = ad.label;
    engine::Image* times =
        UiBuilder::CreatePanelAt(ad.button->gameObject(), "Times", {1, 1}, {10, 14}, {56, 30}, palette::kAccent, 15);
    times->raycastTarget = false;
    box._flyRewardWindowX = widgets::BoldLabel(times->gameObject(), "X", 18, Color::White(), TextAnchor::MiddleCenter);
    OnClick(ad.button, ui, [](UiController& u) { u.GetAdFlyReward(); });

    // A gem beside each amount when the bonus is gems.
    for (engine::GameObject* button : {take.button->gameObject(), ad.button->gameObject()}) {
        engine::Image* gem = widgets::GlyphAt(button, "Gem", "diamond", 20, palette::kGem, {1, 0.5f}, {-12, 0});
        // The plain button's gem comes first and the ad button's second; they are kept as objects
        // so that the box can show or hide them.
        box._flyRewardButtonIcons.emplace_back(gem->gameObject());
    }
    box._flyRewardWindowIcons.emplace_back(
        widgets::GlyphAt(body, "BonusIcon", "gift", 30, palette::kInkSoft, {0, 1}, {26, -26}));
    box._flyRewardWindowObject = card.window;
    card.window->SetActive(false);
    window_kit::OnWindowStack(card.window, nullptr);  // a reward to take: Escape leaves it
}

}  // namespace

void BuildFlyBoxScreens(engine::GameObject* canvas, FlyBox& box, UiController& ui) {
    BuildPivots(canvas, box);
    BuildBox(canvas, box, ui);
    BuildWindow(canvas, box, ui);
}

}  // namespace scenes

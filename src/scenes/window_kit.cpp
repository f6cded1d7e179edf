/*
 * Builds window pieces as object trees and hands back pointers to the parts a caller still has to
 * wire or fill. MakeModalCard nests a card from MakeCard inside a layer from Dim, and fixed
 * titles, texts and captions get their words through Translate, which leaves the writing to an
 * added component. Layers start hidden, so whoever builds a window must activate it, and
 * OnWindowStack belongs before that moment.
 */
#include "scenes/window_kit.hpp"

#include "platform/ui/window_stack.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes::window_kit {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr float kBadge = 84;

}  // namespace

engine::Image* Dim(engine::GameObject* parent, const char* name) {
    // Anchors from corner to corner with zero insets stretch the layer over its whole parent,
    // whatever size that has.
    engine::Image* dim = UiBuilder::CreatePanel(parent, name, {0, 0}, {1, 1}, engine::Vec4(0), kDim);
    dim->gameObject()->SetActive(false);
    return dim;
}

engine::Button* TapOn(engine::Image* dim) {
    auto* tap = dim->gameObject()->AddComponent<engine::Button>();
    tap->targetGraphic = dim;
    // Without a transition the layer keeps its dim colour while it is pressed.
    tap->transition = engine::Transition::None;
    return tap;
}

void Translate(engine::Label* label, const char* key) { label->gameObject()->AddComponent<TranslateMe>(key); }

Card MakeCard(engine::GameObject* parent, const char* name, Vec2 size, const char* icon, Color iconColor,
              const char* titleKey, const char* textKey) {
    engine::Image* card = UiBuilder::CreatePanelAt(parent, name, {0.5f, 0.5f}, {0, 0}, size, kCardBack, 28);
    engine::GameObject* body = card->gameObject();
    // The badge's position lies 42 above the card's top edge, and a corner radius of half its side
    // makes the square a disc.
    engine::Image* badge =
        UiBuilder::CreatePanelAt(body, "Badge", {0.5f, 1}, {0, kBadge / 2}, Vec2(kBadge), iconColor, kBadge / 2);
    // Badge and glyph let the pointer through, so they never take a tap from what lies beneath.
    badge->raycastTarget = false;
    engine::Image* glyph = UiBuilder::CreateImage(badge->gameObject(), "Icon", engine::Sprite::Icon(icon),
                                                  Vec2(engine::Sprite::kIconSize), Color::White());
    glyph->raycastTarget = false;
    // The glyph is laid out at the icon's own size and then scaled, so it shows 84 * 0.55 = 46.2
    // units wide whatever kIconSize is.
    glyph->transform().SetLocalScale(engine::Vec3(kBadge * 0.55f / engine::Sprite::kIconSize));
    engine::Label* title = widgets::BoldLabelAt(body, "Title", 32, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 1},
                                                {0, -kBadge / 2 - 18}, {size.x - 60, 44});
    if (titleKey) Translate(title, titleKey);
    if (textKey) {
        engine::Label* text = UiBuilder::CreateLabel(body, "Text", "", 21, palette::kInkSoft, TextAnchor::UpperCenter);
        // Offsets count down from the card's top edge: the title sits at -42 - 18 = -60, the text
        // at -42 - 70 = -112.
        Place(text, {0.5f, 1}, {0, -kBadge / 2 - 70}, {size.x - 70, 60});
        Translate(text, textKey);
    }
    return {body, body};
}

Card MakeModalCard(engine::GameObject* parent, const char* name, Vec2 size, const char* icon, Color iconColor,
                   const char* titleKey, const char* textKey) {
    engine::Image* dim = Dim(parent, name);
    // The layer is active only while the card is built under it; the caller receives it hidden.
    dim->gameObject()->SetActive(true);
    Card card = MakeCard(dim->gameObject(), "Card", size, icon, iconColor, titleKey, textKey);
    dim->gameObject()->SetActive(false);
    return {dim->gameObject(), card.body};
}

engine::Button* CloseButton(engine::GameObject* body) {
    engine::ButtonStyle style{palette::kInkSoft, Color::White(), 30, 24};
    engine::Button* button = UiBuilder::CreateButton(body, "Close", "\u00D7", Vec2(48), style);
    Place(button, {1, 1}, {-14, -14}, Vec2(48));
    return button;
}

void OnWindowStack(engine::GameObject* window, engine::Button* closeButton, bool shownByScale) {
    // Added while the window is inactive or at scale 0, so it is not taken for shown now.
    auto* stacked = window->AddComponent<engine::StackedWindow>();
    stacked->closeButton = closeButton;
    // A window without a close button is marked as one that must be answered.
    stacked->mustAnswer = closeButton == nullptr;
    stacked->shownByScale = shownByScale;
    // Taken for shown by its activation while at scale 0: off the stack again.
    if (shownByScale && window->transform().localScale().x <= 0) stacked->SetShownByScale(false);
}

ActionButton MakeActionButton(engine::GameObject* body, const char* name, Vec2 position, Vec2 size, Color color,
                              const char* icon, const char* labelKey) {
    engine::ButtonStyle style;
    style.background = color;
    // Half the height as radius gives the button fully round ends.
    style.cornerRadius = size.y / 2;
    engine::Button* button = UiBuilder::CreateButton(body, name, "", size, style);
    Place(button, {0.5f, 0}, position, size, Vec2(0.5f, 0));
    ActionButton result{button, nullptr, nullptr};
    // Width kept free left of the label. For a 300 by 64 button with an icon it is 64: the icon
    // spans 24 to 56, and the label is 300 - 64 - 16 = 220 wide. Without an icon, 16 is kept and
    // the label gets 268.
    const float iconRoom = icon ? size.y : 16;
    if (icon) {
        result.icon = UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon(icon),
                                             Vec2(size.y * 0.5f), Color::White());
        result.icon->raycastTarget = false;
        Place(result.icon, {0, 0.5f}, {size.y * 0.25f + 8, 0}, Vec2(size.y * 0.5f), Vec2(0, 0.5f));
    }
    result.label = widgets::BoldLabelAt(button->gameObject(), "Label", 24, Color::White(), TextAnchor::MiddleCenter,
                                        {0, 0.5f}, {iconRoom, 0}, {size.x - iconRoom - 16, size.y - 8});
    // With no key the label stays untranslated, and the caller sets its text through the returned
    // pointer.
    if (labelKey) Translate(result.label, labelKey);
    return result;
}

}  // namespace scenes::window_kit

#pragma once
// The pieces the reward windows share: the dimming layer, a centred card
// with an icon badge, a title and a text, round close buttons, wide action
// buttons, and wiring a button to a controller that may be gone.

#include "platform/object.hpp"
#include "platform/ui/ui_builder.hpp"

namespace scenes::window_kit {

// Every modal layer's colour. Most of the painting screen is cream and white:
// at less than three quarters the ink only greys it, where it should darken.
inline constexpr engine::Color kDim = engine::Color::FromBytes(12, 22, 30, 192);
inline constexpr engine::Color kCardBack = engine::Color::FromBytes(255, 250, 243);
inline constexpr engine::Color kAdGreen = engine::Color::FromBytes(46, 160, 110);
inline constexpr engine::Color kGemBlue = engine::Color::FromBytes(38, 150, 205);
inline constexpr engine::Color kTravelBlue = engine::Color::FromBytes(50, 134, 214);
inline constexpr engine::Color kPlain = engine::Color::FromBytes(226, 216, 202);

// A full-screen layer that catches the pointer; inactive.
engine::Image* Dim(engine::GameObject* parent, const char* name);
// Makes a dimming layer a button of its own: a tap on it, beside the window
// over it, clicks it.
engine::Button* TapOn(engine::Image* dim);

struct Card {
    engine::GameObject* window = nullptr;  // the object shown and hidden (the card, or its backdrop)
    engine::GameObject* body = nullptr;    // where the card's content goes
};
// A card of a size at the centre of parent, with an icon badge at its top, a
// translated title and (when textKey is set) a translated text below it.
Card MakeCard(engine::GameObject* parent, const char* name, engine::Vec2 size, const char* icon,
              engine::Color iconColor, const char* titleKey, const char* textKey);
// The same card on a dimming layer of its own; window is the layer.
Card MakeModalCard(engine::GameObject* parent, const char* name, engine::Vec2 size, const char* icon,
                   engine::Color iconColor, const char* titleKey, const char* textKey);

// A round "×" at the top right corner of the card.
engine::Button* CloseButton(engine::GameObject* body);

// Puts a window on the window stack while it is shown: Escape then does what
// its close button does (nothing while that is hidden). A window without one
// keeps the Escape: it is closed by its own buttons.
void OnWindowStack(engine::GameObject* window, engine::Button* closeButton, bool shownByScale = false);
// A wide rounded button at a point of the card (anchor bottom centre), with
// an optional icon at its left and a label filling the rest.
struct ActionButton {
    engine::Button* button = nullptr;
    engine::Label* label = nullptr;
    engine::Image* icon = nullptr;
};
ActionButton MakeActionButton(engine::GameObject* body, const char* name, engine::Vec2 position, engine::Vec2 size,
                              engine::Color color, const char* icon, const char* labelKey = nullptr);

// The dictionary key shown by a label, kept up to date on a language change.
void Translate(engine::Label* label, const char* key);

// Calls action on the target when the button is clicked and the target still exists.
template <class T, class Action>
void OnClick(engine::Button* button, T& target, Action action) {
    button->onClick.Subscribe([ref = engine::Ref<T>(&target), action] {
        if (ref) action(*ref);
    });
}

}  // namespace scenes::window_kit

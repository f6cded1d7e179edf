#include "text/localization/ui_label.hpp"

#include "platform/game_object.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

void UiLabel::OnEnable() {
    if (_selfText) _selfText->SetColor(shownColor);
    Animate();
}

void UiLabel::Start() { Animate(); }

void UiLabel::Animate() {
    if (_selfRT) engine::tween::LocalMoveY(_selfRT->gameObject()->transform(), kRiseTo, kSeconds);
    // Fades in its own colour: darkening on the way out would make it hard to read.
    if (_selfText) engine::tween::Color(*_selfText, engine::Color{shownColor.r, shownColor.g, shownColor.b, 0}, kSeconds);
}

void UiLabel::RemapReferences(const engine::CloneContext& context) {
    context.Remap(_selfRT);
    context.Remap(_selfText);
}

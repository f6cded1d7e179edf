#include "text/localization/ui_label.hpp"

#include "platform/game_object.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

void UiLabel::OnEnable() {
    if (_selfText) _selfText->SetColor(engine::Color::White());
    Animate();
}

void UiLabel::Start() { Animate(); }

void UiLabel::Animate() {
    if (_selfRT) engine::tween::LocalMoveY(_selfRT->gameObject()->transform(), kRiseTo, kSeconds);
    if (_selfText) engine::tween::Color(*_selfText, engine::Color{0, 0, 0, 0}, kSeconds);
}

void UiLabel::RemapReferences(const engine::CloneContext& context) {
    context.Remap(_selfRT);
    context.Remap(_selfText);
}

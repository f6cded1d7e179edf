#include "platform/ui/selectable.hpp"

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

void Selectable::RemapReferences(const CloneContext& context) { context.Remap(targetGraphic); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(*gameObject()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    if (transition != Transition::ColorTint) return Color::White();
    Color tint = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
        case SelectionState::Normal: break;
    }
    const float m = colors.colorMultiplier;
    return {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
}

void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace engine

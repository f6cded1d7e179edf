/*
 * Keeps two flags, pointer inside and pointer down, and works out the state and tint from them
 * each time they are asked for. The pointer handlers go through SetPointerState, which bumps the
 * draw revision when a flag really changes, so the new tint gets drawn. Switching interactable_
 * off leaves the flags alone, so they count again once it is back on.
 */
#include "platform/ui/selectable.hpp"

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Clears both flags, so a control disabled in the middle of a press does not come back looking
// pressed.
void Selectable::OnDisable() { SetPointerState(false, false); }

void Selectable::SetInteractable(bool interactable) {
    if (SetIfChanged(interactable_, interactable)) DrawRevision::Bump();
}

void Selectable::SetPointerState(bool inside, bool down) {
    if (inside == pointerInside_ && down == pointerDown_) return;
    pointerInside_ = inside;
    pointerDown_ = down;
    DrawRevision::Bump();
}

void Selectable::RemapReferences(const CloneContext& context) { context.Remap(targetGraphic); }

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectOn(*gameObject()).interactable;
}

SelectionState Selectable::currentSelectionState() const {
    // The order decides: disabled hides both flags, and a press that has slid off the control
    // shows Normal until the pointer returns.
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
    SetPointerState(pointerInside_, true);
    Select();
}

// Not gated by IsInteractable(), so a press still ends if the control was turned off meanwhile.
void Selectable::OnPointerUp(PointerEventData&) { SetPointerState(pointerInside_, false); }

void Selectable::OnPointerEnter(PointerEventData&) { SetPointerState(true, pointerDown_); }

void Selectable::OnPointerExit(PointerEventData&) { SetPointerState(false, pointerDown_); }

}  // namespace engine

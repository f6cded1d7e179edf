/*
 * Turns pointer calls into the button's events; downRaised_ remembers that a press was announced
 * and its release is still owed.
 */
#include "platform/ui/button.hpp"

namespace engine {

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    downRaised_ = true;
    onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
    Selectable::OnPointerUp(data);
    if (!downRaised_) return;
    downRaised_ = false;
    onPointerUp.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
    Selectable::OnDisable();
    // A hidden button hears no release; the press ends here.
    if (downRaised_) {
        // Cleared before the event, so a pointer up that arrives later raises nothing.
        downRaised_ = false;
        onPointerUp.Invoke();
    }
}

}  // namespace engine

#pragma once
// A button. While interactable it raises onPointerDown when pressed and
// onClick when released over itself; onPointerUp follows every press that
// raised onPointerDown (also when the button turned non-interactable in
// between, or when a drag took the pointer away), so press-and-hold
// behaviours always hear the release.

#include "platform/event.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    bool downRaised_ = false;
};

}  // namespace engine

#pragma once
// Base of the controls the pointer works: interactable or not, and a colour
// tint of its target graphic for its state (normal, highlighted under the
// mouse, pressed, disabled). The tint multiplies the graphic's own colour
// when drawn; CurrentTint() is what the renderer applies.

#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_handlers.hpp"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
};

class Selectable : public Behaviour<Selectable>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Graphic> targetGraphic;  // the graphic on the same object when left empty
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const CloneContext& context) override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    // Interactable, enabled, and not below a canvas group that turns interaction off.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    Color CurrentTint() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

private:
    // The tint follows the state, so a new state is a new picture.
    void SetPointerState(bool inside, bool down);

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine

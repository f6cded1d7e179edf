#pragma once
// An on/off switch: a click flips it (while interactable), its graphic (the
// check mark) is drawn only while on, and onValueChanged reports changes.
// In a ToggleGroup at most one toggle is on; unless the group allows
// switching off, the one that is on stays on when clicked.

#include "platform/event.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

class ToggleGroup;

class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void Awake() override;
    void Start() override { ShowGraphic(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneContext& context) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine

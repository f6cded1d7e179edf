/*
 * Keeps the on/off value in step with the check mark and the toggle's group. Changes of value go
 * through Set, which may overrule a switch-off on the group's behalf; the group hears from a
 * toggle while it is enabled.
 */
#include "platform/ui/toggle.hpp"

#include "platform/ui/toggle_group.hpp"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (group_) group_->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (group_) group_->UnregisterToggle(this);
}

void Toggle::RemapReferences(const CloneContext& context) {
    Selectable::RemapReferences(context);
    context.Remap(graphic);
    context.Remap(group_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->UnregisterToggle(this);
    group_ = group;
    // A toggle that is not active yet registers later, in OnEnable.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* group = group_.get();
    // isOn_ is already changed here. Clicking off the last toggle finds none on, so it is put back
    // to true.
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on stays on unless the group may be all off.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    // A switch-off that was overruled leaves isOn_ different from on, so no event is sent.
    if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine

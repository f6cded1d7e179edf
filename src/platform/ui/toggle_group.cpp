/*
 * Keeps a list of toggles and, when one is reported on, switches the others off. That list is the
 * state the methods share: registering and unregistering edit it, while the queries and the
 * switch-off loops read it and skip references that have gone null.
 */
#include "platform/ui/toggle_group.hpp"

#include <algorithm>

#include "platform/ui/toggle.hpp"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    const bool known = std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == toggle; });
    if (!known) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Null references are swept out here as well, so the list does not gather dead entries.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy: switching a toggle off may change the group's list.
    const auto toggles = toggles_;
    for (const auto& ref : toggles) {
        Toggle* other = ref.get();
        if (!other || other == toggle || !other->isOn()) continue;
        // The field is written directly, so the graphic and the event are handled here; listeners
        // already find the toggle off.
        other->isOn_ = false;
        other->ShowGraphic();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles_) {
        if (t && t->isOn()) on.push_back(t.get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Raised only for the loop; the group's own setting comes back at the end.
    allowSwitchOff = true;
    const auto toggles = toggles_;
    for (const auto& t : toggles) {
        if (!t) continue;
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

}  // namespace engine

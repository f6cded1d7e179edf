#pragma once
// Keeps at most one of its toggles on (radio buttons).

#include <vector>

#include "platform/component.hpp"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copy starts with no toggles; the copied toggles join it when enabled.
    ToggleGroup(const ToggleGroup& other) : Behaviour<ToggleGroup>(other), allowSwitchOff(other.allowSwitchOff) {}

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine

#pragma once
// Lifts an object's subtree over its neighbours: it draws (and is hit by the
// pointer) after everything else in the top-level panel that holds it (the
// child of the root canvas it sits in), so rows, cards and buttons built
// after it never cover it, while the panels and windows built after that
// panel still do. A pointing hand parented to a control uses it.

#include "platform/component.hpp"

namespace engine {

class OnTopInPanel : public Behaviour<OnTopInPanel> {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

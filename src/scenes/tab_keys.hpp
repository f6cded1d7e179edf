#pragma once
// The keys 1 to 4 choose the tabs of the bottom bar, as a click on the tab
// would; not while a window is open over the screen, the gallery is open,
// or an input field takes the keys.

#include "platform/component.hpp"
#include "platform/object.hpp"

class UiController;

namespace scenes {

class TabKeys : public engine::Behaviour<TabKeys> {
public:
    engine::Ref<UiController> ui;

    void Update() override;
    void RemapReferences(const engine::CloneContext& context) override { context.Remap(ui); }
};

}  // namespace scenes

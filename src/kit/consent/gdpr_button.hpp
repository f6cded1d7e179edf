#pragma once
// The button that opens the consent window. This game draws it hidden: the
// window is reached through controls bound to GDPR::ShowWindow.

#include "platform/component.hpp"
#include "platform/object.hpp"

namespace Brindlewerk::GDPR {

class GDPRButton : public engine::Behaviour<GDPRButton> {
public:
    engine::Ref<engine::GameObject> ButtonObject;

    static GDPRButton* Instance();

    void Awake() override;
    void Start() override { Redraw(); }
    void Redraw();
    void OpenWindow();
    void RemapReferences(const engine::CloneContext& context) override { context.Remap(ButtonObject); }
};

}  // namespace Brindlewerk::GDPR

#pragma once
// Makes the web addresses of a rich text label clickable: at start its text
// is converted once (later text is left as it is), and a click on a link
// opens the link's address in the browser (http and https only).

#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/rich_label.hpp"

namespace Brindlewerk::GDPR {

class OpenHyperlinks : public engine::Behaviour<OpenHyperlinks>, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::RichLabel> myLabel;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& data) override;
    // The link under a screen point opened; false when there is none to open.
    bool OpenLinkAt(engine::Vec2 screenPoint);
    void RemapReferences(const engine::CloneContext& context) override { context.Remap(myLabel); }
};

}  // namespace Brindlewerk::GDPR

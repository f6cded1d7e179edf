/*
 * Wraps the addresses in the label's text at start, then resolves each click by asking the label
 * which link lies under the pointer.
 */
#include "kit/consent/open_hyperlinks.hpp"

#include "kit/consent/link_converter.hpp"
#include "platform/engine.hpp"

namespace Brindlewerk::GDPR {

void OpenHyperlinks::Start() {
    myLabel = engine::Ref<engine::RichLabel>(GetComponent<engine::RichLabel>());
    // Converted text still contains the addresses, so a second pass would wrap them again.
    if (myLabel) myLabel->SetText(ConvertLinks(myLabel->text()));
}

void OpenHyperlinks::OnPointerClick(engine::PointerEventData& data) { OpenLinkAt(data.position); }

bool OpenHyperlinks::OpenLinkAt(engine::Vec2 screenPoint) {
    if (!myLabel) return false;
    const std::string link = myLabel->FindIntersectingLink(screenPoint);
    if (link.empty()) return false;
    return engine::Engine::Current().application().OpenURL(link);
}

}  // namespace Brindlewerk::GDPR

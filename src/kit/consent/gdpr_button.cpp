/*
 * Holds the button that awoke last and passes its click to the consent window, if there is one.
 * ButtonObject is switched off at Start, which leaves this object itself active and reachable
 * through Instance.
 */
#include "kit/consent/gdpr_button.hpp"

#include "kit/consent/gdpr.hpp"
#include "platform/log.hpp"

namespace Brindlewerk::GDPR {
namespace {

engine::Ref<GDPRButton>& Current() {
    static engine::Ref<GDPRButton> current;
    return current;
}

}  // namespace

GDPRButton* GDPRButton::Instance() { return Current().get(); }

void GDPRButton::Awake() { Current() = engine::Ref<GDPRButton>(this); }

void GDPRButton::Redraw() {
    if (ButtonObject) ButtonObject->SetActive(false);
}

void GDPRButton::OpenWindow() {
    if (GDPR* window = GDPR::Instance()) {
        window->ShowWindow();
    } else {
        engine::Log::Warning("GDPR ==> no consent window to open");
    }
}

}  // namespace Brindlewerk::GDPR

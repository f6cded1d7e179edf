/*
 * Creates the kit's canvas object on the first call of Host or Canvas, hands out the same one from
 * then on, and takes it away with the kit.
 */
#include "platform/desktop_ads/kit_ui.hpp"

#include "platform/engine.hpp"
#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace desktop_ads {

KitUi::KitUi(Translator translate) : translate_(std::move(translate)) {}

KitUi::~KitUi() {
    // Engine::Current() dereferences the current engine, so it may be called only while there is
    // one.
    if (!host_ || !engine::Engine::HasCurrent()) return;
    // Inactive at once, so no click reaches a panel of a kit that is gone.
    host_->gameObject()->SetActive(false);
    engine::Engine::Current().Destroy(host_->gameObject());
}

// An empty std::function throws when called, hence the test.
std::string KitUi::Text(const std::string& key) const { return translate_ ? translate_(key) : key; }

AdKitHost& KitUi::Host() {
    if (!host_) {
        engine::GameObject* object = engine::Engine::Current().CreatePersistentObject(kObjectName);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
        host_ = object->AddComponent<AdKitHost>();
    }
    return *host_;
}

engine::GameObject& KitUi::Canvas() { return *Host().gameObject(); }

}  // namespace desktop_ads

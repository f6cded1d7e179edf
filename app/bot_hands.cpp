/*
 * Finds buttons in the live scenes by object name and presses them for the bot. Scan fills the
 * index, VisibleButton takes the first entry that passes the visibility and window checks, and
 * Click checks once more before raising its three events. Visibility is judged at each lookup and
 * never stored, so a known button can hide and show again without a new scan.
 */
#include "bot_hands.hpp"

#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "platform/transform.hpp"

namespace app::simulation {

bool Hands::Visible(const engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    // A zero x or y scale on an ancestor flattens everything below it, so the walk goes up to the
    // root. The z scale is not tested.
    for (const engine::Transform* t = &object->transform(); t; t = t->parent()) {
        const engine::Vec3 scale = t->localScale();
        if (scale.x == 0 || scale.y == 0) return false;
    }
    return true;
}

bool Hands::Click(engine::Button* button) {
    if (!button || !button->IsInteractable() || !Visible(button->gameObject())) return false;
    button->onPointerDown.Invoke();
    button->onPointerUp.Invoke();
    button->onClick.Invoke();
    return true;
}

namespace {

// The object itself counts as well as its ancestors.
bool Inside(const engine::GameObject* object, const std::string& within) {
    if (within.empty()) return true;
    for (const engine::GameObject* o = object; o; o = o->parent()) {
        if (o->name() == within) return true;
    }
    return false;
}

}  // namespace

void Hands::Scan() {
    auto& engine = engine::Engine::Current();
    buttons_.clear();
    for (engine::Scene* scene : engine.scenes()) {
        if (!scene->live()) continue;
        for (const auto& root : scene->roots()) {
            for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
                buttons_[button->gameObject()->name()].emplace_back(button);
            }
        }
    }
    scannedRevision_ = engine.structureRevision();
    scannedAt_ = engine.time().unscaledTime;
}

engine::Button* Hands::VisibleButton(const std::string& name, const std::string& within) {
    constexpr double kSecondsBetweenScans = 60;
    auto& engine = engine::Engine::Current();
    auto known = buttons_.find(name);
    // The starting values of both fields let the first lookup scan at once. After a scan at 100 s,
    // an unknown name gets null at 130 s, and at 160 s a new scan if the structure has changed.
    if (known == buttons_.end() && engine.structureRevision() != scannedRevision_ &&
        engine.time().unscaledTime - scannedAt_ >= kSecondsBetweenScans) {
        Scan();
        known = buttons_.find(name);
    }
    if (known == buttons_.end()) return nullptr;
    for (const auto& button : known->second) {
        // The reference is tested first, because the index can be older than the scene.
        if (button && Visible(button->gameObject()) && Inside(button->gameObject(), within)) return button.get();
    }
    return nullptr;
}

}  // namespace app::simulation

/*
 * Plays a pooled particle at a pivot and runs a two-step scale tween on a button.
 */
#include "production/button_effects.hpp"

#include "core/pool/pool_manager.hpp"
#include "platform/game_object.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/tween/tweens.hpp"

namespace production {

// Sets all three local transform values, so nothing remains from the pooled object's previous use.
// Parenting comes first because the values are relative to the parent.
void PlaceUnder(engine::GameObject& object, engine::GameObject* parent, float x, float y, float z, float scale) {
    if (parent) object.SetParent(parent, false);
    object.transform().SetLocalScale(engine::Vec3(scale));
    object.transform().SetLocalPosition({x, y, z});
    object.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

bool PlayClickParticle(engine::GameObject* pivot) {
    engine::GameObject* particle = PoolManager::GetObject("ps_button_click");
    if (!particle) return false;
    PlaceUnder(*particle, pivot, 0, 0, 0, 0.1f);
    particle->SetActive(true);
    // A particle without a system is still shown and still counts as success.
    if (auto* system = particle->GetComponentInChildren<engine::ParticleSystem>(true)) system->Play();
    return true;
}

void PunchButtonScale(engine::Transform& button) {
    // The callback runs after this function has returned, so it captures a pointer to the button
    // by value.
    engine::Transform* target = &button;
    // The tween ends without its callback when the button is destroyed, so the pointer cannot dangle.
    engine::tween::Scale(button, 1.2f, 0.1f).OnComplete([target] { engine::tween::Scale(*target, 1.0f, 0.1f); });
}

}  // namespace production

/*
 * Keeps a list of particle systems without duplicates; each frame step drops empty references,
 * then advances the rest by one shared delta.
 */
#include "platform/scene3d/particle_system_runner.hpp"

#include <algorithm>

#include "platform/scene3d/particle_system.hpp"

namespace engine {

void ParticleSystemRunner::Add(ParticleSystem* system) {
    // A second entry would simulate the system twice per frame.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.emplace_back(system);
}

void ParticleSystemRunner::Remove(ParticleSystem* system) {
    std::erase_if(systems_, [system](const Ref<ParticleSystem>& entry) { return entry.get() == system; });
}

bool ParticleSystemRunner::moving() const {
    return std::any_of(systems_.begin(), systems_.end(), [](const Ref<ParticleSystem>& entry) {
        // Tests for empty first, since entries stay listed until AfterUpdate prunes them.
        return entry && entry->isPlaying() && entry->gameObject()->inSight();
    });
}

void ParticleSystemRunner::AfterUpdate() {
    std::erase_if(systems_, [](const Ref<ParticleSystem>& entry) { return !entry; });
    const float delta = Time::deltaTime();
    // Simulate must not reach Add or Remove: changing the vector can invalidate this loop's
    // iterators.
    for (auto& entry : systems_) {
        if (entry) entry->Simulate(delta);
    }
}

}  // namespace engine

#pragma once
// Steps every enabled particle system once a frame, after Update, with the
// scaled frame time (so a paused game freezes its effects).

#include <vector>

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace engine {

class ParticleSystem;

class ParticleSystemRunner : public FrameSystem {
public:
    // Systems add themselves when enabled and leave when disabled.
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void AfterUpdate() override;
    std::size_t systemCount() const { return systems_.size(); }
    bool moving() const override;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine

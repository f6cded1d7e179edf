#pragma once
// Plays every enabled animation player of an engine once per frame, after
// Update. Players join when enabled and leave when disabled, so players on
// inactive objects do not move.

#include <cstddef>
#include <vector>

#include "platform/component.hpp"
#include "platform/engine.hpp"

namespace engine {

// Base of the components the animation system plays.
class AnimatedBehaviour : public Component {
public:
    // True: plays on real time, unaffected by the time scale.
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;
    // Moves on by one frame of this many seconds and poses the object.
    virtual void Evaluate(float deltaSeconds) = 0;
    // False while there is nothing to play (a clip that ended), so frames may be skipped.
    virtual bool animating() const { return true; }
};

class AnimationSystem final : public FrameSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}

    void AfterUpdate() override;
    void Register(AnimatedBehaviour* player);
    void Unregister(AnimatedBehaviour* player);
    std::size_t playerCount() const;
    // Only players in sight count: one out of sight plays on in the frames that run.
    bool moving() const override;

private:
    Engine& engine_;
    std::vector<Ref<AnimatedBehaviour>> players_;
};

// Adds the animation system to the engine (once; later calls return the same one).
AnimationSystem& InstallAnimation(Engine& engine);

}  // namespace engine

#pragma once
// Owns every running tween of an engine and moves them once per frame, after
// Update. Tweens made during the pass (by callbacks) first move next frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine.hpp"
#include "platform/tween/tween.hpp"

namespace engine {

class TweenSystem final : public FrameSystem {
public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    void AfterUpdate() override;

    Tween Add(std::shared_ptr<TweenCore> core);
    // Kills the tweens on the object's transform and components and those linked to it;
    // with complete they first jump to their end. Returns how many were killed.
    int Kill(const GameObject& target, bool complete = false);
    std::size_t activeCount() const;
    // A tween on a hidden object, or one out of sight, lets the loop sleep; it moves on in the frames that run.
    bool moving() const override;

private:
    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> running_;
    std::vector<std::shared_ptr<TweenCore>> added_;
};

// Adds the tween system to the engine (once; later calls return the same one).
TweenSystem& InstallTweens(Engine& engine);
// The current engine's tween system, installed on first use.
TweenSystem& Tweens();

}  // namespace engine

#pragma once
// One visitor of the gallery. It walks the route point by point, queuing
// behind the visitor that came in before it; at each point facing an
// unlocked picture it turns to the picture, pays its ticket and takes a
// photo, gives a like or takes a selfie; after the last point it leaves.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine
class Crowd_PathPoint;

class Human : public engine::Behaviour<Human> {
public:
    enum class AnimationType : std::int32_t { Walk = 0, Idle_0 = 1, Idle_1 = 2, Selfie = 3, Photo = 4, Like = 5 };
    // A visitor waits while the one before it is closer than this.
    static constexpr float kQueueDistance = 6;
    static constexpr float kArrivedDistance = 1;

    std::vector<engine::Ref<engine::ParticleSystem>> _flashEffect;
    engine::Ref<engine::GameObject> _cameraObject;
    engine::Ref<engine::GameObject> _phoneObject;
    engine::Ref<engine::Animator> _myAnimator;
    bool _otherHumanInZone = false;
    engine::Ref<Human> _prevHuman;

    // The trigger name of an animation ("Walk", "Idle_0", ...).
    static const char* TriggerName(AnimationType type);
    // What one visit pays at a Tickets level: level^1.7 × 20.
    static float TicketPrice(std::int32_t ticketsLevel);

    // Remembers the visitor before this one and starts the visit.
    Human* Launch(Human* previous);
    void AddMoney();
    void PlayAnimation(AnimationType type);
    void ShowFlashEffect();

    void Update() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask Visit();
    // One frame of the walk to a target; true once it is reached.
    bool WalkStep(engine::Vec3 target);
    static float Speed();
    float Lerp01BySpeed(float slow, float fast) const;
    static bool Skips(const Crowd_PathPoint& point);

    // The Speed upgrade as this frame's update read it.
    float speed_ = 0;
    // What was asked of the animator last, so a walk asking the same every frame costs nothing.
    std::optional<AnimationType> lastPlayed_;
};

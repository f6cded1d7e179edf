#pragma once
// A state machine player: it plays the clip of its current state and moves
// between states by triggers and exit times of its controller. Switches are
// instant; at most one transition is taken per frame, those from any state
// before those from the current one. A trigger stays set until a transition
// takes it or it is reset. Unknown trigger and state names are reported once
// per animator and ignored.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_system.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/clip_binding.hpp"
#include "platform/anim/once_warnings.hpp"

namespace engine {

class Animator : public Behaviour<Animator, AnimatedBehaviour> {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    // Playback multiplier of every state.
    float speed = 1;

    // Changes the controller and starts in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    // Switches to the state at once, at this normalized time.
    void Play(const std::string& stateName, float normalizedTime = 0);

    // Empty when there is no state.
    std::string GetCurrentStateName() const;
    bool IsInState(const std::string& name) const;
    // Plays of the current state's clip so far (1.5: halfway through the second play).
    float normalizedTime() const;

    // Back to the default state with no trigger set, looking up the animated children
    // again and posing them: the set-up of a freshly made copy.
    void Rebind();

    void Evaluate(float deltaSeconds) override;
    // A clip still to pose (a looping one, or one short of its end) or a transition that will be taken.
    bool animating() const override;

private:
    void Enter(int state, float seconds);
    // The route may be taken now or once the exit time comes (its trigger, if any, is set).
    bool RouteOpen(const AnimatorController::Route& route, bool fromAny) const;
    int NextState();
    float StateLength() const;
    void Pose();
    std::string OwnerName() const;

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    float stateTime_ = 0;
    bool posed_ = false;  // the object shows the current state at stateTime_
    std::vector<bool> triggers_;
    ClipBindings bindings_;
    OnceWarnings warnings_;
};

}  // namespace engine

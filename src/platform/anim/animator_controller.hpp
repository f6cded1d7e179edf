#pragma once
// The states of an animator and the ways between them. Shared by every
// animator that uses it; built once (states first, then transitions).
//
//   auto visitor = std::make_shared<AnimatorController>("Visitor");
//   visitor->AddState({"Walk", walkClip});
//   visitor->AddState({"Like", likeClip, false});
//   visitor->AddTransition({AnimatorController::kAnyState, "Like", "Like"});
//   visitor->AddTransition({"Like", "", "Walk"});  // back when the clip has played

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.hpp"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip = nullptr;  // none: a still state lasting one second
    bool loop = true;
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;     // a state name, or kAnyState
    std::string trigger;  // empty: taken on exit time alone
    std::string to;
    bool hasExitTime = false;  // with a trigger: also wait for the exit time
    float exitTime = 1;        // in normalized time of the state left (1 = one play of its clip)
    bool canTransitionToSelf = false;  // from any state: may also restart the state it leads to
};

class AnimatorController {
public:
    static constexpr const char* kAnyState = "Any State";

    // A transition by state and trigger indices (trigger -1: exit time only; from -1: any state).
    struct Route {
        int from = -1;
        int trigger = -1;
        int to = 0;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = false;
    };

    explicit AnimatorController(std::string name = "") : name_(std::move(name)) {}

    // The first state added is the default one. A second state of the same name is refused.
    AnimatorController& AddState(AnimatorState state);
    // Triggers named by transitions are added by them; this adds one no transition uses yet.
    AnimatorController& AddTrigger(const std::string& trigger);
    // A transition naming an unknown state is refused with a warning.
    AnimatorController& AddTransition(const AnimatorTransition& transition);
    void SetDefaultState(const std::string& name);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<std::string>& triggers() const { return triggers_; }
    const std::vector<Route>& routes() const { return routes_; }
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    int FindState(const std::string& name) const;
    int FindTrigger(const std::string& name) const;

private:
    std::string name_;
    std::vector<AnimatorState> states_;
    std::vector<std::string> triggers_;
    std::vector<Route> routes_;
    int defaultState_ = 0;
};

}  // namespace engine

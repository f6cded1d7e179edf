/*
 * Builds the graph of states that animators run. Names are searched for while building, and
 * transitions are stored as routes of indices, so following a route needs no name lookup. The
 * indices stay right because states and triggers are only appended.
 */
#include "platform/anim/animator_controller.hpp"

#include <algorithm>

#include "platform/log.hpp"

namespace engine {
namespace {

// The key is a predicate, not a value; the result is the first match or -1.
template <class List, class Key>
int IndexOf(const List& list, const Key& key) {
    auto it = std::find_if(list.begin(), list.end(), key);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int AnimatorController::FindState(const std::string& name) const {
    return IndexOf(states_, [&](const AnimatorState& s) { return s.name == name; });
}

int AnimatorController::FindTrigger(const std::string& name) const {
    return IndexOf(triggers_, [&](const std::string& t) { return t == name; });
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    if (FindState(state.name) >= 0) {
        Log::Warning("Animator controller \"" + name_ + "\": a second state \"" + state.name + "\" is ignored");
        return *this;
    }
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& trigger) {
    // An empty name stands for a transition without a trigger, so it gets no entry. Transitions
    // naming the same trigger share one index.
    if (!trigger.empty() && FindTrigger(trigger) < 0) triggers_.push_back(trigger);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(const AnimatorTransition& transition) {
    const bool fromAny = transition.from == kAnyState;
    const int from = fromAny ? -1 : FindState(transition.from);
    const int to = FindState(transition.to);
    // Both ends must have been added already. An unknown source has to be stopped here, since a
    // stored -1 would read as any state.
    if ((!fromAny && from < 0) || to < 0) {
        Log::Warning("Animator controller \"" + name_ + "\": the transition from \"" + transition.from + "\" to \"" +
                     transition.to + "\" names an unknown state and is ignored");
        return *this;
    }
    // Done before the lookup below, so a named trigger cannot yield -1, which would mean exit time
    // only. Refused transitions add no trigger.
    AddTrigger(transition.trigger);
    routes_.push_back(Route{from, transition.trigger.empty() ? -1 : FindTrigger(transition.trigger), to,
                            transition.hasExitTime, transition.exitTime, transition.canTransitionToSelf});
    return *this;
}

void AnimatorController::SetDefaultState(const std::string& name) {
    const int index = FindState(name);
    if (index < 0) {
        Log::Warning("Animator controller \"" + name_ + "\": no state \"" + name + "\" to start in");
        // The earlier default stays in force.
        return;
    }
    defaultState_ = index;
}

}  // namespace engine

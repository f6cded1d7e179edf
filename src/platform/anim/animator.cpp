/*
 * Runs the state machine: Evaluate advances the current state's time, lets NextState pick at most
 * one route, then poses the object through the clip bindings. Enter is the one place that changes
 * state_, and it marks the new state as not yet posed. A state_ of zero or more implies a
 * controller, so code behind that check reads controller_ directly. Triggers are flags by the
 * controller's own index, so they are sized anew whenever the controller changes.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bindings_.Clear();
    triggers_.assign(controller_ ? controller_->triggers().size() : 0, false);
    Enter(controller_ ? controller_->defaultState() : -1, 0);
}

std::string Animator::OwnerName() const { return gameObject() ? gameObject()->name() : std::string(); }

void Animator::SetTrigger(const std::string& name) {
    const int index = controller_ ? controller_->FindTrigger(name) : -1;
    if (index < 0) {
        warnings_.Warn("trigger:" + name, "Animator on \"" + OwnerName() + "\": no trigger \"" + name + "\"");
        return;
    }
    triggers_[index] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    const int index = controller_ ? controller_->FindTrigger(name) : -1;
    if (index < 0) {
        warnings_.Warn("trigger:" + name, "Animator on \"" + OwnerName() + "\": no trigger \"" + name + "\"");
        return;
    }
    triggers_[index] = false;
}

bool Animator::GetTrigger(const std::string& name) const {
    const int index = controller_ ? controller_->FindTrigger(name) : -1;
    return index >= 0 && triggers_[index];
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        warnings_.Warn("state:" + stateName, "Animator on \"" + OwnerName() + "\": no state \"" + stateName + "\"");
        return;
    }
    // Enter comes first because StateLength reads the new state: 0.5 into a 4 second clip becomes
    // 2 seconds.
    Enter(index, 0);
    stateTime_ = normalizedTime * StateLength();
}

std::string Animator::GetCurrentStateName() const {
    return state_ >= 0 ? controller_->states()[state_].name : std::string();
}

bool Animator::IsInState(const std::string& name) const {
    return state_ >= 0 && controller_->states()[state_].name == name;
}

float Animator::StateLength() const {
    if (state_ < 0) return 1;
    const auto& clip = controller_->states()[state_].clip;
    // A missing or empty clip counts as one second long, so normalizedTime never divides by zero
    // and exit times then work as seconds.
    return clip && clip->length() > 0 ? clip->length() : 1;
}

float Animator::normalizedTime() const { return stateTime_ / StateLength(); }

void Animator::Rebind() {
    bindings_.Clear();
    triggers_.assign(triggers_.size(), false);
    Enter(controller_ ? controller_->defaultState() : -1, 0);
    if (gameObject()) Pose();
}

void Animator::Enter(int state, float seconds) {
    state_ = state;
    stateTime_ = seconds;
    posed_ = false;
}

bool Animator::RouteOpen(const AnimatorController::Route& route, bool fromAny) const {
    // A negative from marks a route that leaves any state; a negative trigger, one that needs
    // none.
    if (fromAny ? route.from >= 0 : route.from != state_) return false;
    if (fromAny && route.to == state_ && !route.canTransitionToSelf) return false;
    return route.trigger < 0 || triggers_[route.trigger];
}

bool Animator::animating() const {
    if (state_ < 0) return false;
    const AnimatorState& state = controller_->states()[state_];
    // A clip entered but not yet shown needs a frame even at zero speed.
    if (state.clip && !posed_) return true;
    const bool advancing = speed * state.speed != 0;
    if (state.clip && advancing && (state.loop || stateTime_ < state.clip->length())) return true;
    const auto& routes = controller_->routes();
    return std::any_of(routes.begin(), routes.end(), [this](const auto& route) {
        return RouteOpen(route, true) || RouteOpen(route, false);
    });
}

int Animator::NextState() {
    const float progress = normalizedTime();
    // Transitions from any state come first, then those of the current state.
    for (const bool fromAny : {true, false}) {
        for (const auto& route : controller_->routes()) {
            if (!RouteOpen(route, fromAny)) continue;
            // Routes without a trigger always wait for their exit time, triggered ones only with
            // hasExitTime: an exitTime of 0.9 on a 2 second clip opens at 1.8 seconds.
            if ((route.trigger < 0 || route.hasExitTime) && progress < route.exitTime) continue;
            // Triggers of routes not taken stay set for later frames.
            if (route.trigger >= 0) triggers_[route.trigger] = false;
            return route.to;
        }
    }
    return -1;
}

void Animator::Evaluate(float deltaSeconds) {
    if (state_ < 0) return;
    stateTime_ += deltaSeconds * speed * controller_->states()[state_].speed;
    // Time past the exit is not carried over: leaving at 1.05 seconds starts the next state at 0.
    if (const int next = NextState(); next >= 0) Enter(next, 0);
    Pose();
}

void Animator::Pose() {
    if (state_ < 0) return;
    const AnimatorState& state = controller_->states()[state_];
    if (!state.clip) return;
    // The state's loop flag decides here, not the clip's own wrap mode; without it the last pose
    // is held.
    const float clipTime = state.clip->WrapTime(stateTime_, state.loop ? WrapMode::Loop : WrapMode::ClampForever);
    bindings_.Sample(*gameObject(), state.clip, clipTime);
    posed_ = true;
}

}  // namespace engine

/*
 * Forwards each call to the core, locked for as long as the call runs. Settings just write fields
 * that the core reads as it advances, while From, Complete and Kill act at once. Nothing here
 * keeps a tween alive between calls.
 */
#include "platform/tween/tween.hpp"

#include "platform/tween/tween_core.hpp"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto core = core_.lock()) core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = core_.lock()) {
        // Any negative count becomes -1, and 0 becomes one run.
        core->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (auto core = core_.lock()) core->snapping = snapping;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = core_.lock()) core->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto core = core_.lock()) core->unscaledTime = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = core_.lock()) core->relative = relative;
    return *this;
}

Tween& Tween::From() {
    // An ended tween, or one whose target is gone, must not write its given value.
    if (auto core = core_.lock(); core && core->active()) core->StartFromGivenValue();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = core_.lock()) core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(const GameObject& object) {
    if (auto core = core_.lock()) core->SetLink(object);
    return *this;
}

Tween& Tween::Pause() {
    if (auto core = core_.lock()) core->SetPaused(true);
    return *this;
}

Tween& Tween::Play() {
    if (auto core = core_.lock()) core->SetPaused(false);
    return *this;
}

void Tween::Kill(bool complete) {
    auto core = core_.lock();
    if (!core) return;
    // Complete leaves endless tweens running, so Kill follows in either case. The lock keeps the
    // core alive while OnComplete runs.
    if (complete) core->Complete();
    core->Kill();
}

void Tween::Complete() {
    if (auto core = core_.lock()) core->Complete();
}

bool Tween::IsActive() const {
    auto core = core_.lock();
    return core && core->active();
}

bool Tween::IsPlaying() const {
    auto core = core_.lock();
    // A tween waiting out its delay counts as playing.
    return core && core->active() && !core->paused();
}

}  // namespace engine

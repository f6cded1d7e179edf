#pragma once
// The timing of one tween, shared by every kind of tween: delay, duration,
// loops, easing, callbacks and the link to the target's life. The kinds
// supply how the start value is taken and how a progress is applied.

#include <functional>
#include <memory>

#include "platform/object.hpp"
#include "platform/tween/tween.hpp"

namespace engine {

class TweenCore {
public:
    explicit TweenCore(float duration) : duration_(duration) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    bool snapping = false;
    float delay = 0;
    bool unscaledTime = false;
    bool relative = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The object or component whose values the tween sets, and the object it belongs to.
    void SetTarget(const Object& target, const GameObject* owner);
    void SetLink(const GameObject& object);
    bool BelongsTo(const GameObject& object) const;

    // One frame of this many seconds.
    void Advance(float deltaSeconds);
    void Complete();
    void Kill() { killed_ = true; }
    void StartFromGivenValue();
    void SetPaused(bool paused) { paused_ = paused; }

    bool active() const;
    bool paused() const { return paused_; }
    // Running, not paused, and what it does may show: its object is in sight,
    // or it calls the game back (which may change what is seen).
    bool movesInSight() const;

protected:
    // Takes the start value from the target and works out the end value.
    virtual void Capture() = 0;
    // For From(): the given value becomes the start and the target's current value the end.
    virtual void CaptureReversed() = 0;
    // Sets the target to the value at this eased progress; cycle counts finished incremental loops.
    virtual void Apply(float eased, int cycle) = 0;

private:
    void Begin();
    void Evaluate();
    void ApplyAt(int cycle, float fraction);
    void Finish();
    int finalCycle() const { return loops > 0 ? loops - 1 : 0; }

    float duration_;
    double elapsed_ = 0;
    double delayElapsed_ = 0;
    bool started_ = false;
    bool captured_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool hasTarget_ = false;
    std::weak_ptr<char> targetLife_;
    Ref<const GameObject> owner_;
    bool hasLink_ = false;
    Ref<const GameObject> link_;
};

}  // namespace engine

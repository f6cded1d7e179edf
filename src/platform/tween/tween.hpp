#pragma once
// A handle to a running tween: chainable settings and control. The handle is
// weak: it may be kept, copied and used after its tween has ended (then every
// call does nothing and IsActive() is false).
//
//   tween::Scale(button->transform(), 1.2f, 0.1f).OnComplete([t = &button->transform()] {
//       tween::Scale(*t, 1.0f, 0.1f);
//   });
//
// Timing: a tween waits its delay, then takes its start value from the target
// and moves for its duration (per loop). It is advanced after Update, with the
// frame's scaled time unless SetUpdate(true) asks for real time. It ends
// silently (no callback) when its target or linked object is destroyed; on an
// inactive object it keeps running.

#include <functional>
#include <memory>

#include "platform/tween/ease.hpp"

namespace engine {

class GameObject;
class TweenCore;

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop runs back to the start value
    Incremental,  // every loop continues from where the last one ended
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Default OutQuad.
    Tween& SetEase(Ease ease);
    // Number of runs (-1 endless, 0 counts as 1).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Rounds every value to whole units.
    Tween& SetSnapping(bool snapping = true);
    // Seconds before it starts and takes its start value; set before its first frame.
    Tween& SetDelay(float seconds);
    // True: runs on real time, unaffected by the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // The target value is an offset from the start value (set before its first frame).
    Tween& SetRelative(bool relative = true);
    // Runs from the given value to the current one; the target jumps to the given value now.
    // Call after SetRelative, if both are wanted.
    Tween& From();
    // Called once, after the final value has been applied; never for endless loops.
    Tween& OnComplete(std::function<void()> callback);
    // Called after every value applied.
    Tween& OnUpdate(std::function<void()> callback);
    // The tween also ends with this object, and Kill(object) finds it.
    Tween& SetLink(const GameObject& object);
    Tween& Pause();
    Tween& Play();

    // Stops the tween where it is; with complete, it first jumps to its end (see Complete).
    void Kill(bool complete = false);
    // Jumps to the final value and calls OnComplete; endless loops have no end, so nothing happens.
    void Complete();

    // Not yet finished, killed or dead with its target (a tween in its delay is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

private:
    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine

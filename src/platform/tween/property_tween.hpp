/*
 * Turns eased progress into a value between two captured ends and hands it to the setter; the
 * getter is read only at capture, so later outside changes to the property are overwritten.
 */
#pragma once
// A tween of one value read and written through a getter and a setter.

#include <functional>

#include "platform/tween/tween_core.hpp"
#include "platform/tween/tween_values.hpp"

namespace engine {

template <class T>
class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(float duration, Getter getter, Setter setter, T target)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), target_(target) {}

protected:
    void Capture() override {
        start_ = getter_();
        end_ = relative ? TweenValue<T>::Offset(start_, target_) : target_;
    }

    void CaptureReversed() override {
        end_ = getter_();
        // A relative From() with current value 5 and given value 3 runs from 8 back to 5.
        start_ = relative ? TweenValue<T>::Offset(end_, target_) : target_;
    }

    void Apply(float eased, int cycle) override {
        // From 0 to 10, half way through cycle 2 gives progress 2.5, so 25.
        T value = TweenValue<T>::Interpolate(start_, end_, eased + static_cast<float>(cycle));
        if (snapping) value = TweenValue<T>::Snap(value);
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T target_;
    T start_{};
    T end_{};
};

}  // namespace engine

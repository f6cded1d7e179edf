#pragma once
// The tutorial's pointing hand pulses: from its scale when it is shown it
// grows by size over 0.4 s with an ease-in sine and shrinks back, for as long
// as it stays shown. Hidden, it rests at that scale and no tween runs, so a
// finished tutorial costs no frames.

#include "platform/component.hpp"
#include "platform/tween/tween.hpp"

class tutor_hand : public engine::Behaviour<tutor_hand> {
public:
    static constexpr float kPulseSeconds = 0.4f;

    float size = 0.3f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween pulse_;
    float restScale_ = 1;
};

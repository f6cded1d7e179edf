/*
 * Runs an endless back-and-forth scale tween while enabled; disabling kills it before restoring
 * the saved scale, so nothing overwrites the restored value.
 */
#include "text/tutorial/tutor_hand.hpp"

#include "platform/tween/tweens.hpp"

void tutor_hand::OnEnable() {
    engine::Transform& hand = transform();
    restScale_ = hand.localScale().x;
    pulse_ = engine::tween::Scale(hand, restScale_ + size, kPulseSeconds)
                 .SetEase(engine::Ease::InSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void tutor_hand::OnDisable() {
    pulse_.Kill();
    transform().SetLocalScale(engine::Vec3(restScale_));
}

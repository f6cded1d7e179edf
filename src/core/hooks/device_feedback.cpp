/*
 * Forwards each request to a replaceable static hook, testing it first because calling an empty
 * std::function throws.
 */
#include "core/hooks/device_feedback.hpp"

namespace core {

std::function<void(bool)> DeviceFeedback::setVolume;
std::function<void()> DeviceFeedback::playSoundAmmo;
std::function<void()> DeviceFeedback::playRewardSound;
std::function<void()> DeviceFeedback::lightHaptic;

void DeviceFeedback::SetVolume(bool silenced) {
    if (setVolume) setVolume(silenced);
}

void DeviceFeedback::PlaySoundAmmo() {
    if (playSoundAmmo) playSoundAmmo();
}

void DeviceFeedback::PlayRewardSound() {
    if (playRewardSound) playRewardSound();
}

void DeviceFeedback::LightHaptic() {
    if (lightHaptic) lightHaptic();
}

// Static hooks outlive the objects they may capture, so a hook added to the struct must be cleared
// here too.
void DeviceFeedback::Reset() {
    setVolume = nullptr;
    playSoundAmmo = nullptr;
    playRewardSound = nullptr;
    lightHaptic = nullptr;
}

}  // namespace core

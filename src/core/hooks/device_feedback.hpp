#pragma once
// What the game asks of the device services: the music's volume around an
// ad, the tap and reward sounds, and the light haptic pulse. Each hook does
// nothing until the sound and haptics settings set it.

#include <functional>

namespace core {

struct DeviceFeedback {
    // true silences the music (an ad is about to play), false restores it.
    static std::function<void(bool)> setVolume;
    static std::function<void()> playSoundAmmo;
    static std::function<void()> playRewardSound;
    static std::function<void()> lightHaptic;

    static void SetVolume(bool silenced);
    static void PlaySoundAmmo();
    static void PlayRewardSound();
    static void LightHaptic();
    // Unsets every hook (a new engine run starts without the services).
    static void Reset();
};

}  // namespace core

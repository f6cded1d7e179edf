/*
 * Start fetches the effects source and clips into statics, so the effects can be played, and
 * handed out as plain function pointers, without an instance. The music source belongs to the
 * instance, and its volume is worked out afresh from SettingsController::stateMusick.
 */
#include "device/settings/sound_controller.hpp"

#include "device/settings/settings_controller.hpp"

engine::Ref<engine::AudioSource> SoundController::_AudioSource;
engine::AudioClipPtr SoundController::ammo;
engine::AudioClipPtr SoundController::reward;
engine::AudioClipPtr SoundController::upgrade;
float SoundController::defaultVolume = 0.5f;

void SoundController::Start() {
    _AudioSource = GetComponent<engine::AudioSource>();
    ammo = engine::AudioClip::Load(kAmmoClip);
    reward = engine::AudioClip::Load(kRewardClip);
    upgrade = engine::AudioClip::Load(kUpgradeClip);
}

void SoundController::PlayOnce(const engine::AudioClipPtr& clip) {
    // Before Start, or after ResetStatics, the clip and source are null and the call does nothing.
    if (SettingsController::stateSound || !clip || !_AudioSource) return;
    _AudioSource->PlayOneShot(clip);
}

void SoundController::PlaySoundAmmo() { PlayOnce(ammo); }
void SoundController::PlaySoundReward() { PlayOnce(reward); }
void SoundController::PlaySoundUpgrade() { PlayOnce(upgrade); }

void SoundController::MuteMusick() {
    if (_AudioSourceMusick) _AudioSourceMusick->SetVolume(SettingsController::stateMusick ? 0.0f : defaultVolume);
}

void SoundController::SetVolume(bool muteState) {
    if (muteState) {
        if (_AudioSourceMusick) _AudioSourceMusick->SetVolume(0);
        return;
    }
    // Goes back by the player's switch: 0 if music is off, else defaultVolume.
    MuteMusick();
}

void SoundController::ResetStatics() {
    _AudioSource = nullptr;
    ammo = nullptr;
    reward = nullptr;
    upgrade = nullptr;
    defaultVolume = 0.5f;
}

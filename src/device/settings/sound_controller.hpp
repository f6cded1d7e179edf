#pragma once
// Plays the game's three sound effects on the effects source of its object
// and sets the music's volume by the music switch; silences the music while
// an ad is on screen. The effects stay silent while sound is switched off.

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/component.hpp"

class SoundController : public engine::Behaviour<SoundController> {
public:
    static constexpr const char* kAmmoClip = "Sounds/ammo";
    static constexpr const char* kRewardClip = "Sounds/reward";
    static constexpr const char* kUpgradeClip = "Sounds/upgrade";
    static constexpr const char* kMusicClip = "Sounds/music";

    static engine::Ref<engine::AudioSource> _AudioSource;
    static engine::AudioClipPtr ammo;
    static engine::AudioClipPtr reward;
    static engine::AudioClipPtr upgrade;
    static float defaultVolume;

    // Set by the scene: the looping music track.
    engine::Ref<engine::AudioSource> _AudioSourceMusick;

    void Start() override;

    static void PlaySoundAmmo();
    static void PlaySoundReward();
    static void PlaySoundUpgrade();
    // Music at 0 while the music is switched off, else at the default volume.
    void MuteMusick();
    // true silences the music (an ad is on screen); false gives it the volume of MuteMusick.
    void SetVolume(bool muteState);

    // The clips and the effects source forgotten (a new engine run).
    static void ResetStatics();

private:
    static void PlayOnce(const engine::AudioClipPtr& clip);
};

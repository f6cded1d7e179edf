#pragma once
// A sound source on an object. A looping source plays its clip as the music
// stream (one at a time: the latest looping Play takes it over); any other
// sound plays on the source's own channel, one-shots stacking on top of each
// other. volume and mute reach the backend at once, also for sounds already
// playing; a muted source starts its sounds silently (nothing is sent to the
// backend) but they still count as playing for their length.
//
// isPlaying: a looping source plays until Stop (or until another loop takes the
// music); other sounds play for the clip's length (from the backend) divided by
// the pitch, in real time. A paused source is not playing.
//
// Enabling the object plays the clip when playOnAwake is set; disabling stops
// the source. The application's pause holds every sound of the backend.

#include "platform/audio/audio_clip.hpp"
#include "platform/component.hpp"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1;

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays clip from its start (nothing without a clip).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays another clip once on top, at volume × volumeScale (nothing without a clip).
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    bool isPlaying() const;
    int channel() const { return channel_; }

    void Attached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartSound(const AudioClip& sound, float volume);
    void SendVolume();
    bool ownsMusic() const;
    bool soundsPending() const;
    float audibleVolume() const { return mute_ ? 0 : volume_; }

    int channel_ = 0;
    float volume_ = 1;
    bool mute_ = false;
    bool looping_ = false;
    bool paused_ = false;
    double busyUntil_ = 0;        // real time when the last non-looping sound ends
    double remainingAtPause_ = 0;
};

}  // namespace engine

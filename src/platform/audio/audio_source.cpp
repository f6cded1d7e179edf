/*
 * Drives one source's sounds through the shared backend and keeps its own account of what is still
 * playing. Nothing is reported back by the backend: the end of a sound is computed from its length
 * and pitch when it starts. Looping clips use the single music stream, whose owner is recorded in
 * Audio, while other sounds use the source's channel. Pausing swaps the end time for the time
 * left, and resuming swaps it back.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/audio/audio.hpp"
#include "platform/engine.hpp"

namespace engine {
namespace {

// Keeps the division in StartSound away from zero and negative pitches: at pitch 0 a 1-second clip
// counts as playing for 100 seconds.
constexpr float kSlowestPitch = 0.01f;

double Now() { return Engine::Current().time().unscaledTime; }

}  // namespace

void AudioSource::Attached() {
    channel_ = Audio::NextChannel();
    looping_ = false;
    paused_ = false;
    busyUntil_ = 0;
    remainingAtPause_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Several sources may forward the same event; Audio ignores the repeats.
void AudioSource::OnApplicationPause(bool paused) { Audio::SetApplicationPaused(paused); }

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    SendVolume();
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    SendVolume();
}

void AudioSource::Play() {
    if (!clip) return;
    paused_ = false;
    remainingAtPause_ = 0;
    if (loop) {
        // The loop plays on the music stream, so sounds still on the channel would otherwise go on
        // underneath it.
        if (soundsPending()) Audio::Backend().StopChannel(channel_);
        busyUntil_ = 0;
        Audio::SetMusicOwner(channel_);
        Audio::Backend().PlayMusic(*clip, audibleVolume());
        looping_ = true;
        return;
    }
    // Covers a source whose loop flag was turned off while its music was playing: the music ends
    // before the single sound starts.
    if (ownsMusic()) Stop();
    if (soundsPending()) Audio::Backend().StopChannel(channel_);
    busyUntil_ = 0;
    StartSound(*clip, audibleVolume());
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    StartSound(*oneShot, audibleVolume() * std::max(0.0f, volumeScale));
}

void AudioSource::StartSound(const AudioClip& sound, float volume) {
    if (!mute_) Audio::Backend().PlayOneShot(channel_, sound, volume, pitch);
    // A 2-second clip at pitch 2 ends 1 second from now. The pitch is read once here, so changing
    // it later does not move the end.
    const double ends = Now() + sound.length() / std::max(pitch, kSlowestPitch);
    if (paused_) {
        remainingAtPause_ = std::max(remainingAtPause_, ends - Now());
    } else {
        // With stacked sounds the latest end counts, so a short one-shot cannot cut the busy time
        // of a longer one.
        busyUntil_ = std::max(busyUntil_, ends);
    }
}

void AudioSource::Stop() {
    // Only the owner stops the stream; a source whose loop was replaced must not silence its
    // successor.
    if (ownsMusic()) {
        Audio::Backend().StopMusic();
        Audio::SetMusicOwner(0);
    }
    if (soundsPending()) Audio::Backend().StopChannel(channel_);
    looping_ = false;
    paused_ = false;
    busyUntil_ = 0;
    remainingAtPause_ = 0;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused_ = true;
    if (ownsMusic()) Audio::Backend().PauseMusic(true);
    if (busyUntil_ > Now()) {
        // Paused at 10 with an end at 12, 2 seconds remain; resumed at 50, the new end is 52.
        remainingAtPause_ = busyUntil_ - Now();
        busyUntil_ = 0;
        Audio::Backend().PauseChannel(channel_, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (ownsMusic()) Audio::Backend().PauseMusic(false);
    if (remainingAtPause_ > 0) {
        busyUntil_ = Now() + remainingAtPause_;
        remainingAtPause_ = 0;
        Audio::Backend().PauseChannel(channel_, false);
    }
}

bool AudioSource::isPlaying() const { return !paused_ && (ownsMusic() || busyUntil_ > Now()); }

void AudioSource::SendVolume() {
    if (ownsMusic()) Audio::Backend().SetMusicVolume(audibleVolume());
    if (soundsPending()) Audio::Backend().SetChannelVolume(channel_, audibleVolume());
}

// looping_ stays set when another source takes the music over, so the owner's channel has to be
// compared as well.
bool AudioSource::ownsMusic() const { return looping_ && Audio::musicOwner() == channel_; }

bool AudioSource::soundsPending() const { return busyUntil_ > Now() || remainingAtPause_ > 0; }

}  // namespace engine

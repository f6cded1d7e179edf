#pragma once
// What plays sound: the window backend implements it with the mixer; headless
// runs use the recording NullAudioBackend.
//
// What a backend receives: a file to ready (LoadClip, by path; the same path
// may come again and should be served from a cache); per audio source a channel
// id (one per source, stable for its life) under which one-shots stack; one
// looping music stream; and volumes already combined with the source's mute
// (0..1). Pause calls nest with nothing: the last one for a channel wins.

#include <filesystem>
#include <optional>

#include "platform/audio/audio_clip.hpp"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // True when sound really reaches a device.
    virtual bool available() const = 0;
    // Readies the file; its length in seconds, or nothing when it cannot be played.
    virtual std::optional<float> LoadClip(const std::filesystem::path& file) = 0;

    // Plays the clip once on the channel, on top of what the channel already plays.
    virtual void PlayOneShot(int channel, const AudioClip& clip, float volume, float pitch) = 0;
    // New volume for the sounds the channel is playing now.
    virtual void SetChannelVolume(int channel, float volume) = 0;
    virtual void PauseChannel(int channel, bool paused) = 0;
    virtual void StopChannel(int channel) = 0;

    // The looping music: a new PlayMusic replaces the old one.
    virtual void PlayMusic(const AudioClip& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PauseMusic(bool paused) = 0;
    virtual void StopMusic() = 0;

    // Holds or resumes every sound (the application went to the background or came back).
    virtual void PauseAll(bool paused) = 0;
};

}  // namespace engine

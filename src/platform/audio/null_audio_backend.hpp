#pragma once
// The silent backend: plays nothing, takes every existing file as a 1-second
// clip and keeps the latest calls, so tests can see what the game asked for.

#include <deque>
#include <string>

#include "platform/audio/audio_backend.hpp"

namespace engine {

enum class AudioCallKind {
    PlayOneShot,
    SetChannelVolume,
    PauseChannel,
    StopChannel,
    PlayMusic,
    SetMusicVolume,
    PauseMusic,
    StopMusic,
    PauseAll
};

struct AudioCall {
    AudioCallKind kind;
    int channel = 0;    // for channel calls
    std::string clip;   // clip name, for plays
    float volume = 0;   // for plays and volume changes
    bool paused = false;  // for pauses
};

class NullAudioBackend final : public AudioBackend {
public:
    static constexpr float kClipLength = 1.0f;
    // Older calls are dropped beyond this many, so a long headless run does not grow.
    static constexpr std::size_t kKeptCalls = 512;

    bool available() const override { return false; }
    std::optional<float> LoadClip(const std::filesystem::path& file) override;
    void PlayOneShot(int channel, const AudioClip& clip, float volume, float pitch) override;
    void SetChannelVolume(int channel, float volume) override;
    void PauseChannel(int channel, bool paused) override;
    void StopChannel(int channel) override;
    void PlayMusic(const AudioClip& clip, float volume) override;
    void SetMusicVolume(float volume) override;
    void PauseMusic(bool paused) override;
    void StopMusic() override;
    void PauseAll(bool paused) override;

    const std::deque<AudioCall>& calls() const { return calls_; }
    int Count(AudioCallKind kind) const;
    // The music as the calls left it.
    bool musicPlaying() const { return musicPlaying_; }
    float musicVolume() const { return musicVolume_; }
    const std::string& musicClip() const { return musicClip_; }

private:
    void Record(AudioCall call);

    std::deque<AudioCall> calls_;
    bool musicPlaying_ = false;
    float musicVolume_ = 0;
    std::string musicClip_;
};

}  // namespace engine

#pragma once
// Sound through SDL_mixer. Every audio source is a channel id of the engine;
// its one-shots play on any free mixer channel, stacking, and the backend
// remembers which mixer channels belong to which source (for its volume,
// pause and stop). The looping music is SDL_mixer's music stream. Pitch is
// not supported by the mixer and is ignored.

#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace engine::sdl {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kMixerChannels = 32;

    // Null, after one warning, when there is no audio device: the game then runs on silently.
    static std::shared_ptr<MixerAudioBackend> Open();
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
    ~MixerAudioBackend() override;

    bool available() const override { return true; }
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

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicFree {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    MixerAudioBackend();
    Mix_Chunk* Chunk(const std::filesystem::path& file);
    Mix_Music* Music(const std::filesystem::path& file);
    template <class F>
    void ForChannelsOf(int channel, F action);

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicFree>> music_;
    std::vector<int> owners_;  // engine channel per mixer channel (0: none)
};

}  // namespace engine::sdl

/*
 * Plays short sounds as decoded chunks on a pool of mixer channels and long music as a single
 * stream. Files are loaded on first use and cached by path until the backend is destroyed. owners_
 * ties each mixer channel to the engine channel that last used it, and the per-channel volume,
 * pause and stop calls search it to find their sounds.
 */
#include "platform/sdl/mixer_audio_backend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {

int MixerVolume(float volume) {
    // Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped to 1 and gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Sound: no audio device (") + SDL_GetError() + "); the game runs on silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Sound: no audio device (") + Mix_GetError() + "); the game runs on silently");
        // Undoes the steps that had succeeded, in reverse order, since no object exists yet whose
        // destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixerChannels);
    return std::shared_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend() : owners_(kMixerChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first because the mixer must not read sounds being freed, and the caches are
    // emptied before the device closes because SDL_mixer's free calls belong before
    // Mix_CloseAudio. The members' own destructors would run too late for that.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = chunks_.find(key);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        if (!chunk) Log::Warning("Sound: cannot play " + key + ": " + Mix_GetError());
        // A failed load is cached as null too, so a broken file warns once and is not read again.
        // Music does the same.
        it = chunks_.emplace(key, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk)).first;
    }
    return it->second.get();
}

Mix_Music* MixerAudioBackend::Music(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = music_.find(key);
    if (it == music_.end()) {
        Mix_Music* music = Mix_LoadMUS(key.c_str());
        if (!music) Log::Warning("Sound: cannot play " + key + ": " + Mix_GetError());
        it = music_.emplace(key, std::unique_ptr<Mix_Music, MusicFree>(music)).first;
    }
    return it->second.get();
}

std::optional<float> MixerAudioBackend::LoadClip(const std::filesystem::path& file) {
    // Opened as a stream only: long music is never decoded whole unless played as a one-shot.
    Mix_Music* music = Music(file);
    if (!music) return std::nullopt;
    const double seconds = Mix_MusicDuration(music);
    // SDL_mixer reports a negative length when it cannot tell, so that case falls through to
    // decoding.
    if (seconds > 0) return static_cast<float>(seconds);
    // Some formats do not tell their length as a stream; the decoded sound does.
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return std::nullopt;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Length is decoded bytes over the device's byte rate, as chunks are converted to the output
    // format on loading. At 44100 Hz, stereo, 16 bits the rate is 176400 bytes a second, so 352800
    // bytes last 2 seconds.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
}

template <class F>
void MixerAudioBackend::ForChannelsOf(int channel, F action) {
    for (int mixer = 0; mixer < kMixerChannels; ++mixer) {
        // Owners are not cleared when a sound ends, so the playing test keeps stale entries out.
        // Paused channels still count as playing, which lets PauseChannel find them again to
        // resume.
        if (owners_[static_cast<std::size_t>(mixer)] == channel && Mix_Playing(mixer)) action(mixer);
    }
}

void MixerAudioBackend::PlayOneShot(int channel, const AudioClip& clip, float volume, float) {
    Mix_Chunk* chunk = Chunk(clip.file());
    if (!chunk) return;
    const int mixer = Mix_PlayChannel(-1, chunk, 0);
    if (mixer < 0) return;  // every channel busy: this sound is skipped, as on a phone
    // Replaces whatever owner the reused mixer channel had. The volume is set each time because a
    // mixer channel keeps the one left by its previous sound.
    owners_[static_cast<std::size_t>(mixer)] = channel;
    Mix_Volume(mixer, MixerVolume(volume));
}

void MixerAudioBackend::SetChannelVolume(int channel, float volume) {
    ForChannelsOf(channel, [&](int mixer) { Mix_Volume(mixer, MixerVolume(volume)); });
}

void MixerAudioBackend::PauseChannel(int channel, bool paused) {
    ForChannelsOf(channel, [&](int mixer) { paused ? Mix_Pause(mixer) : Mix_Resume(mixer); });
}

void MixerAudioBackend::StopChannel(int channel) {
    ForChannelsOf(channel, [](int mixer) { Mix_HaltChannel(mixer); });
}

void MixerAudioBackend::PlayMusic(const AudioClip& clip, float volume) {
    Mix_Music* music = Music(clip.file());
    if (!music) return;
    // Set before starting, so the first samples already have the right loudness; -1 below loops
    // without end.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) Log::Warning("Sound: cannot start the music " + clip.name() + ": " + Mix_GetError());
}

void MixerAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void MixerAudioBackend::PauseMusic(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void MixerAudioBackend::StopMusic() { Mix_HaltMusic(); }

void MixerAudioBackend::PauseAll(bool paused) {
    // Channel -1 means every mixer channel, but not the music stream, which needs its own call.
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    PauseMusic(paused);
}

}  // namespace engine::sdl

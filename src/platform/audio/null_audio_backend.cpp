/*
 * Records each playback request in a bounded list instead of making sound. Beside the list, the
 * music calls update a small snapshot of the stream, which stays correct after the calls that set
 * it have been dropped.
 */
#include "platform/audio/null_audio_backend.hpp"

#include <algorithm>
#include <system_error>

namespace engine {

std::optional<float> NullAudioBackend::LoadClip(const std::filesystem::path& file) {
    std::error_code ec;
    // Only existence is checked, not the content; a missing file or a file system error gives
    // nothing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return kClipLength;
}

// The pitch is not recorded, so it cannot be read back from the calls.
void NullAudioBackend::PlayOneShot(int channel, const AudioClip& clip, float volume, float /*pitch*/) {
    Record({AudioCallKind::PlayOneShot, channel, clip.name(), volume, false});
}

void NullAudioBackend::SetChannelVolume(int channel, float volume) {
    Record({AudioCallKind::SetChannelVolume, channel, {}, volume, false});
}

void NullAudioBackend::PauseChannel(int channel, bool paused) {
    Record({AudioCallKind::PauseChannel, channel, {}, 0, paused});
}

void NullAudioBackend::StopChannel(int channel) { Record({AudioCallKind::StopChannel, channel, {}, 0, false}); }

void NullAudioBackend::PlayMusic(const AudioClip& clip, float volume) {
    musicPlaying_ = true;
    musicClip_ = clip.name();
    musicVolume_ = volume;
    // Music has no channel of its own and is recorded with channel 0, an id that sources never
    // receive.
    Record({AudioCallKind::PlayMusic, 0, clip.name(), volume, false});
}

void NullAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Record({AudioCallKind::SetMusicVolume, 0, {}, volume, false});
}

// Leaves musicPlaying_ alone: paused music still counts as playing here.
void NullAudioBackend::PauseMusic(bool paused) { Record({AudioCallKind::PauseMusic, 0, {}, 0, paused}); }

void NullAudioBackend::StopMusic() {
    // The clip name and volume stay readable after the stop.
    musicPlaying_ = false;
    Record({AudioCallKind::StopMusic, 0, {}, 0, false});
}

void NullAudioBackend::PauseAll(bool paused) { Record({AudioCallKind::PauseAll, 0, {}, 0, paused}); }

int NullAudioBackend::Count(AudioCallKind kind) const {
    // Counts only the calls still kept, so it is not a lifetime total.
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [kind](const AudioCall& c) { return c.kind == kind; }));
}

void NullAudioBackend::Record(AudioCall call) {
    calls_.push_back(std::move(call));
    // Appending first and then dropping one keeps the size at 512 or less: after 600 calls the
    // first 88 are gone.
    if (calls_.size() > kKeptCalls) calls_.pop_front();
}

}  // namespace engine

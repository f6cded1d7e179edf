/*
 * Keeps one process-wide audio state that the static calls read and change. The backend pointer is
 * never null, since a missing backend is replaced by a NullAudioBackend.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/null_audio_backend.hpp"

namespace engine {
namespace {

struct AudioState {
    std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    bool paused = false;
    int musicOwner = 0;
    int lastChannel = 0;
};

AudioState& State() {
    // Created on first use, so callers do not depend on the initialization order of other statics.
    static AudioState state;
    return state;
}

}  // namespace

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
    auto& state = State();
    state.backend = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
    // Pause and music ownership described the old backend. lastChannel is kept, so ids handed out
    // earlier are not given to new sources.
    state.paused = false;
    state.musicOwner = 0;
}

AudioBackend& Audio::Backend() { return *State().backend; }

void Audio::SetApplicationPaused(bool paused) {
    auto& state = State();
    if (state.paused == paused) return;
    state.paused = paused;
    state.backend->PauseAll(paused);
}

bool Audio::applicationPaused() { return State().paused; }

int Audio::musicOwner() { return State().musicOwner; }

void Audio::SetMusicOwner(int channel) { State().musicOwner = channel; }

int Audio::NextChannel() { return ++State().lastChannel; }

}  // namespace engine

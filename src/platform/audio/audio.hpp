#pragma once
// The process's audio backend and the few facts shared by all sources: which
// source owns the music stream, and whether the application holds all sound.

#include <memory>

#include "platform/audio/audio_backend.hpp"

namespace engine {

class Audio {
public:
    // Null restores a fresh NullAudioBackend (the default).
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& Backend();

    // Holds or resumes every sound; repeated calls with the same state do nothing.
    static void SetApplicationPaused(bool paused);
    static bool applicationPaused();

    // The channel of the source whose loop is the music now (0: none).
    static int musicOwner();
    static void SetMusicOwner(int channel);
    // A fresh channel id for a new source (never 0).
    static int NextChannel();
};

}  // namespace engine

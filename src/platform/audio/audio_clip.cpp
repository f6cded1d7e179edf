/*
 * Turns a resource path into a clip in two steps, finding the file and having the current backend
 * ready it; either failure is logged and gives null.
 */
#include "platform/audio/audio_clip.hpp"

#include "platform/audio/audio.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace engine {

AudioClipPtr AudioClip::Load(const std::string& resourcePath) {
    // With several formats of one sound present, .wav is preferred, then .ogg, then .mp3.
    const auto file = Engine::Current().FindAsset(resourcePath, {".wav", ".ogg", ".mp3"});
    if (!file) {
        Log::Warning("No sound \"" + resourcePath + "\" in the assets");
        return nullptr;
    }
    const auto length = Audio::Backend().LoadClip(*file);
    if (!length) {
        Log::Warning("The sound \"" + resourcePath + "\" cannot be played: " + file->string());
        return nullptr;
    }
    return std::make_shared<const AudioClip>(resourcePath, *file, *length);
}

}  // namespace engine

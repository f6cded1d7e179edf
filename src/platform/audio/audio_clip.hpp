#pragma once
// A sound file from the assets, readied on the current audio backend.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // "Sounds/ammo" is assets/Sounds/ammo.wav, .ogg or .mp3. Null (logged) when
    // the file is missing or the backend cannot play it.
    static AudioClipPtr Load(const std::string& resourcePath);

    AudioClip(std::string name, std::filesystem::path file, float length)
        : name_(std::move(name)), file_(std::move(file)), length_(length) {}

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Seconds, as the backend measured them.
    float length() const { return length_; }

private:
    std::string name_;
    std::filesystem::path file_;
    float length_;
};

}  // namespace engine

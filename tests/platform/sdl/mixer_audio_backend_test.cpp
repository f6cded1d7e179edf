/*
 * Runs the SDL_mixer backend on SDL's dummy driver, so no sound hardware is needed, and checks
 * playing, refusing bad files and going on without a device. Each test picks the driver through
 * the environment before it opens the backend, and the old setting comes back when the test ends.
 */
#include "platform/sdl/mixer_audio_backend.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "platform/log.hpp"

namespace {

// A mono 16-bit WAV of silence.
void WriteSilence(const std::filesystem::path& file, int rate, double seconds) {
    // Half a second at 22050 Hz gives 11025 samples, at two bytes each 22050 bytes of data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts everything after its own first 8 bytes: 36 bytes of header and the
    // data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// Sets the audio driver for one scope. Declare it before the backend, so that the variable is in
// place when the device opens and is restored only after the backend is gone.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        // The value is copied because setenv may invalidate the pointer getenv returned. An empty
        // value is treated like an unset one on restoring.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (previous_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        }
    }

private:
    std::string previous_;
};

TEST(MixerAudioBackend, PlaysClipsOnTheDummyDevice) {
    ScopedAudioDriver driver("dummy");
    testing_support::TempDir dir;
    WriteSilence(dir / "tick.wav", 22050, 0.5);
    auto backend = engine::sdl::MixerAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->available());
    const auto length = backend->LoadClip(dir / "tick.wav");
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 0.5, 0.02);
    const engine::AudioClip clip("tick", dir / "tick.wav", *length);
    backend->PlayOneShot(1, clip, 0.8f, 1);
    backend->PlayOneShot(1, clip, 0.8f, 1);
    // Passing -1 asks the mixer how many channels are playing in total, so the second shot must
    // not have cut off the first.
    EXPECT_GE(Mix_Playing(-1), 2) << "one-shots stack";
    // Both shots were started under number 1, so a single stop has to silence both.
    backend->StopChannel(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    backend->PlayMusic(clip, 0.5f);
    EXPECT_TRUE(Mix_PlayingMusic());
    // A volume of -1 only queries: the music volume of 0.5 must arrive as half the mixer's
    // maximum.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    backend->StopMusic();
}

TEST(MixerAudioBackend, FilesThatAreNotSoundAreRefused) {
    ScopedAudioDriver driver("dummy");
    testing_support::TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is loaded.
    std::ofstream(dir / "noise.wav") << "not a sound";
    auto backend = engine::sdl::MixerAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->LoadClip(dir / "noise.wav"));
    EXPECT_FALSE(backend->LoadClip(dir / "missing.ogg"));
}

TEST(MixerAudioBackend, NoDeviceMeansSilenceWithOneWarning) {
    ScopedAudioDriver driver("no-such-driver");
    // Capturing has to begin before Open, which is where the warning is logged.
    const testing_support::LogCapture log;
    EXPECT_EQ(engine::sdl::MixerAudioBackend::Open(), nullptr);
    int warnings = 0;
    // Each match adds 1; warnings with other wording are not counted.
    for (const std::string& text : log.warnings) warnings += text.find("runs on silently") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace

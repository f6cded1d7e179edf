/*
 * Plays sounds through AudioSource components into a backend that only records what it is asked to
 * do, so the tests can check calls, volumes and the current music without a sound device.
 * One-shots go out on the source's own channel, while looping clips share a single music slot.
 * Time is advanced by the test world, which decides when a one-shot has ended.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "harness/temp_dir.hpp"
#include "harness/test_world.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_backend.hpp"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        Audio::SetBackend(backend);
        std::filesystem::create_directories(assets / "Sounds");
        // Only the file names and extensions matter here; the recording backend reports the same
        // fixed length for a clip and needs no real sound data.
        std::ofstream(assets / "Sounds/ammo.wav") << "RIFF";
        std::ofstream(assets / "Sounds/theme.ogg") << "OggS";
        world.engine().SetAssetsRoot(assets.path());
    }
    // This body runs before the members are destroyed, so the shared backend is cleared while the
    // world still exists.
    ~AudioSourceTest() override { Audio::SetBackend(nullptr); }

    AudioSource* MakeSource(const char* name, AudioClipPtr clip = nullptr, bool loop = false) {
        GameObject* object = world.engine().CreateObject(name);
        // Sources play on activation, so the object is held inactive until the clip and loop flag
        // are set.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->loop = loop;
        object->SetActive(true);
        return source;
    }

    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    TempDir assets;
    TestWorld world{false};
};

TEST_F(AudioSourceTest, ClipsAreFoundByResourcePathOrLeftEmpty) {
    const AudioClipPtr ammo = AudioClip::Load("Sounds/ammo");
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->file(), assets.path() / "Sounds/ammo.wav");
    EXPECT_EQ(ammo->length(), NullAudioBackend::kClipLength);
    EXPECT_NE(AudioClip::Load("Sounds/theme"), nullptr) << ".ogg too";

    EXPECT_EQ(AudioClip::Load("Sounds/reward"), nullptr);
    EXPECT_TRUE(world.LogContains("Sounds/reward"));
}

TEST_F(AudioSourceTest, OneShotsAreSentWithTheSourceVolumeTimesTheScale) {
    AudioSource* effects = MakeSource("Effects");
    effects->SetVolume(0.5f);
    effects->PlayOneShot(AudioClip::Load("Sounds/ammo"), 0.8f);
    effects->PlayOneShot(nullptr);

    // The null clip sent nothing, so the last call is still the first one-shot, at 0.5 times 0.8.
    ASSERT_EQ(backend->Count(AudioCallKind::PlayOneShot), 1);
    const AudioCall& call = backend->calls().back();
    EXPECT_EQ(call.clip, "Sounds/ammo");
    EXPECT_EQ(call.channel, effects->channel());
    EXPECT_FLOAT_EQ(call.volume, 0.4f);
}

TEST_F(AudioSourceTest, AOneShotPlaysForTheClipLengthInRealTime) {
    AudioSource* effects = MakeSource("Effects");
    // Game time stands still from here on, so the sound can end only by real time.
    world.engine().SetTimeScale(0);
    effects->PlayOneShot(AudioClip::Load("Sounds/ammo"));
    world.Advance(0.5);
    EXPECT_TRUE(effects->isPlaying());

    effects->Pause();
    EXPECT_FALSE(effects->isPlaying());
    // This wait is longer than what was left of the sound, which would have ended had the pause
    // not held it.
    world.Advance(2);
    effects->UnPause();
    world.Advance(0.4);
    EXPECT_TRUE(effects->isPlaying()) << "the pause held the remaining half second";
    world.Advance(0.2);
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioSourceTest, MuteSuppressesNewSoundsAndSilencesPlayingOnes) {
    AudioSource* effects = MakeSource("Effects");
    const AudioClipPtr ammo = AudioClip::Load("Sounds/ammo");
    effects->PlayOneShot(ammo);
    effects->SetMute(true);
    EXPECT_EQ(backend->calls().back().kind, AudioCallKind::SetChannelVolume);
    EXPECT_EQ(backend->calls().back().volume, 0);

    effects->PlayOneShot(ammo);
    // A sound requested while muted is not sent at all, so unmuting cannot bring it back.
    EXPECT_EQ(backend->Count(AudioCallKind::PlayOneShot), 1);
    effects->SetMute(false);
    effects->PlayOneShot(ammo);
    EXPECT_EQ(backend->Count(AudioCallKind::PlayOneShot), 2);
}

TEST_F(AudioSourceTest, LoopingMusicPlaysUntilStoppedAndTakesVolumeChangesAtOnce) {
    AudioSource* music = MakeSource("Music", AudioClip::Load("Sounds/theme"), true);
    EXPECT_TRUE(backend->musicPlaying()) << "play on awake";
    EXPECT_EQ(backend->musicClip(), "Sounds/theme");
    world.Advance(5);
    EXPECT_TRUE(music->isPlaying());

    music->SetVolume(0.5f);
    EXPECT_EQ(backend->musicVolume(), 0.5f);
    music->SetMute(true);
    EXPECT_EQ(backend->musicVolume(), 0);
    music->SetMute(false);
    // Muting sends a volume of 0 but keeps the source's own volume, which returns here without
    // being set again.
    EXPECT_EQ(backend->musicVolume(), 0.5f);

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(backend->musicPlaying());
}

TEST_F(AudioSourceTest, ALaterLoopTakesTheMusicAndTheOldSourceCannotStopIt) {
    AudioSource* first = MakeSource("First", AudioClip::Load("Sounds/theme"), true);
    AudioSource* second = MakeSource("Second", AudioClip::Load("Sounds/ammo"), true);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    // Stopping a source that has lost the music slot must leave the new owner's music alone.
    first->Stop();
    EXPECT_TRUE(backend->musicPlaying());
    EXPECT_EQ(backend->musicClip(), "Sounds/ammo");
}

TEST_F(AudioSourceTest, DisablingStopsAndTheApplicationPauseHoldsEverythingOnce) {
    AudioSource* music = MakeSource("Music", AudioClip::Load("Sounds/theme"), true);
    MakeSource("Effects");

    world.engine().SendPause(true);
    world.engine().SendPause(false);
    // One call for the pause and one for the resume, although two sources exist: the pause goes to
    // the backend as a whole, not once per source.
    EXPECT_EQ(backend->Count(AudioCallKind::PauseAll), 2);
    EXPECT_FALSE(Audio::applicationPaused());

    music->gameObject()->SetActive(false);
    EXPECT_FALSE(backend->musicPlaying());
}

}  // namespace

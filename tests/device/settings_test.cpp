/*
 * Drives the settings panel with its sound, music and vibration switches against a recording audio
 * backend and recording haptics. The fixture puts the two backends in place first; Build then
 * assembles the settings object, starts it with one frame, and the tests click switches and look
 * at the static states, the marks, the stored values and what reached the backends. Stored values
 * that a test wants read at start must be written before Build.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/hooks/device_feedback.hpp"
#include "device/settings/settings_controller.hpp"
#include "device/settings/sound_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/recording_haptics.hpp"
#include "harness/test_world.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"

using engine::AudioCallKind;
using engine::HapticFeedback;
using engine::PrefsStore;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // The members, audio among them, are initialized before this body runs, so the backend already
    // exists here.
    SettingsTest() { engine::Audio::SetBackend(audio); }
    // The backend is global, so it is taken out again and the next test does not play into this
    // one's recorder.
    ~SettingsTest() override { engine::Audio::SetBackend(nullptr); }

    // The settings object as the main scene builds it, started.
    void Build() {
        engine::Engine& engine = world.engine();
        engine::GameObject* object = engine.CreateObject("Settings");
        // Nothing may play by itself, or the counts of one-shots would not come from the test's
        // own calls alone.
        object->AddComponent<engine::AudioSource>()->playOnAwake = false;
        sound = object->AddComponent<SoundController>();
        settings = object->AddComponent<SettingsController>();
        music = engine.CreateObject("Music")->AddComponent<engine::AudioSource>();
        music->clip = engine::AudioClip::Load(SoundController::kMusicClip);
        music->loop = true;
        sound->_AudioSourceMusick = music;
        panel = engine.CreateObject("Panel");
        // A y scale of 0 is the folded panel, and unfolding brings it to 1.
        panel->transform().SetLocalScale({1, 0, 1});
        settings->settings_panel = panel;
        for (engine::GameObject** mark : {&soundMark, &musicMark, &vibroMark}) {
            *mark = engine.CreateObject("Off");
            (*mark)->SetActive(false);
        }
        settings->img_lock_Sound = soundMark;
        settings->img_lock_Musick = musicMark;
        settings->img_lock_Vibro = vibroMark;
        // Everything is wired by now; this frame lets the components start and read the stored
        // switches.
        world.RunFrames(1);
    }

    int OneShots() const { return audio->Count(AudioCallKind::PlayOneShot); }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    std::shared_ptr<engine::NullAudioBackend> audio = std::make_shared<engine::NullAudioBackend>();
    // Installing the recorder inside the initializer makes it the haptics backend before a test
    // body runs, so the settings start with it in place.
    std::shared_ptr<testing_support::RecordingHaptics> haptics = [] {
        auto backend = std::make_shared<testing_support::RecordingHaptics>();
        engine::Haptics::SetBackend(backend);
        return backend;
    }();
    SoundController* sound = nullptr;
    SettingsController* settings = nullptr;
    engine::AudioSource* music = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* soundMark = nullptr;
    engine::GameObject* musicMark = nullptr;
    engine::GameObject* vibroMark = nullptr;
};

TEST_F(SettingsTest, AFreshInstallHasEverythingOnAndTheShippedClipsLoaded) {
    Build();
    // The states are inverted: false means the feature is on, and so its off mark is hidden.
    EXPECT_FALSE(SettingsController::stateSound);
    EXPECT_FALSE(SettingsController::stateMusick);
    EXPECT_FALSE(SettingsController::stateVibro);
    EXPECT_FALSE(soundMark->activeSelf());
    EXPECT_FALSE(musicMark->activeSelf());
    EXPECT_FALSE(vibroMark->activeSelf());
    EXPECT_TRUE(engine::Haptics::tapticOn);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_TRUE(SoundController::ammo && SoundController::reward && SoundController::upgrade && music->clip);
    EXPECT_TRUE(world.LogContains("Enable_reporter: false"));
}

TEST_F(SettingsTest, StoredSwitchesAreReadAtStart) {
    // A stored 1 means switched off, as the states do; the sound key is left unset and must still
    // read as on.
    PrefsStore::SetInt(SettingsController::kMusicKey, 1);
    PrefsStore::SetInt(SettingsController::kVibroKey, 1);
    Build();
    EXPECT_FALSE(SettingsController::stateSound);
    EXPECT_TRUE(musicMark->activeSelf());
    EXPECT_TRUE(vibroMark->activeSelf());
    EXPECT_FALSE(engine::Haptics::tapticOn);
    EXPECT_FLOAT_EQ(music->volume(), 0);
}

TEST_F(SettingsTest, EachSwitchFlipsItsStateMarkAndStoredValueOnly) {
    struct Case {
        const char* name;
        void (*click)(SettingsController&);
        bool* state;
        const char* key;
        int mark;  // 0 sound, 1 music, 2 vibration
    };
    const Case cases[] = {
        {"sound", [](SettingsController& s) { s.ClickSound(); }, &SettingsController::stateSound,
         SettingsController::kSoundKey, 0},
        {"music", [](SettingsController& s) { s.ClickMusick(); }, &SettingsController::stateMusick,
         SettingsController::kMusicKey, 1},
        {"vibration", [](SettingsController& s) { s.ClickVibro(); }, &SettingsController::stateVibro,
         SettingsController::kVibroKey, 2},
    };
    Build();
    engine::GameObject* const marks[] = {soundMark, musicMark, vibroMark};
    // Each pass clicks twice and so ends as it began. The count of exactly one visible mark in the
    // next pass depends on that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.click(*settings);
        EXPECT_TRUE(*c.state);
        EXPECT_TRUE(marks[c.mark]->activeSelf());
        // Saved at once: a restart from the file sees it.
        world.ReopenStore();
        // The fallback of -1 is neither of the stored values, so a key that was never written
        // fails the check.
        EXPECT_EQ(PrefsStore::GetInt(c.key, -1), 1);
        int marksShown = 0;
        for (engine::GameObject* mark : marks) marksShown += mark->activeSelf() ? 1 : 0;
        EXPECT_EQ(marksShown, 1);
        c.click(*settings);
        EXPECT_FALSE(*c.state);
        EXPECT_FALSE(marks[c.mark]->activeSelf());
        EXPECT_EQ(PrefsStore::GetInt(c.key, -1), 0);
    }
}

TEST_F(SettingsTest, SoundOffSilencesTheEffectsButNotTheMusic) {
    Build();
    SoundController::PlaySoundAmmo();
    SoundController::PlaySoundReward();
    SoundController::PlaySoundUpgrade();
    // Three effects play while sound is on; the same total after the switch shows that the later
    // calls added nothing.
    ASSERT_EQ(OneShots(), 3);
    EXPECT_EQ(audio->calls().back().clip, SoundController::kUpgradeClip);

    settings->ClickSound();
    SoundController::PlaySoundAmmo();
    SoundController::PlaySoundReward();
    SoundController::PlaySoundUpgrade();
    // The route through the core hook has to obey the switch as well as the direct calls do.
    core::DeviceFeedback::PlaySoundAmmo();
    EXPECT_EQ(OneShots(), 3);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SettingsTest, MusicFollowsAdsAndItsOwnSwitch) {
    Build();
    // True mutes the music as for an ad, and false gives back the volume of 0.5 if the music
    // switch allows it.
    core::DeviceFeedback::SetVolume(true);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    core::DeviceFeedback::SetVolume(false);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    // Switched off while an ad plays: the ad's end leaves it silent.
    core::DeviceFeedback::SetVolume(true);
    settings->ClickMusick();
    core::DeviceFeedback::SetVolume(false);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    // No ad is playing any more, so switching on restores the volume at once, without another
    // SetVolume call.
    settings->ClickMusick();
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SettingsTest, SwitchingVibrationOnIsFeltOnceAndOffSilencesTaps) {
    Build();
    core::DeviceFeedback::LightHaptic();
    EXPECT_EQ(haptics->Count(HapticFeedback::Light), 1);

    settings->ClickVibro();
    EXPECT_FALSE(engine::Haptics::tapticOn);
    // Switching off gives no selection tap; only switching on does, as the count of 1 further down
    // shows.
    EXPECT_EQ(haptics->Count(HapticFeedback::Selection), 0);
    core::DeviceFeedback::LightHaptic();
    EXPECT_EQ(haptics->Count(HapticFeedback::Light), 1);

    settings->ClickVibro();
    EXPECT_TRUE(engine::Haptics::tapticOn);
    EXPECT_EQ(haptics->Count(HapticFeedback::Selection), 1);
}

TEST_F(SettingsTest, ThePanelUnfoldsAndASecondTapTurnsItBackFromWhereItIs) {
    Build();
    settings->ClickSettingBt();
    EXPECT_TRUE(settings->stateShow);
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1);

    settings->ClickSettingBt();
    // The panel is folding, and 0.2 s catches it partway, with y strictly between 0 and 1.
    world.Advance(0.2);
    const float halfway = panel->transform().localScale().y;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    // Tapped in the middle of the fold. The scale has to grow on from the value just taken, so 0.1
    // s later it is already above it.
    settings->ClickSettingBt();
    world.Advance(0.1);
    EXPECT_GT(panel->transform().localScale().y, halfway);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1);
    EXPECT_TRUE(settings->stateShow);
}

}  // namespace

/*
 * Drives the settings window of the loaded "Main" scene through simulated clicks and key presses,
 * and checks what reaches the sound, haptics and preference stores. The fixture puts recording
 * backends in place before the scene loads, so the tests read back calls instead of hearing or
 * feeling them. Clicks start an animation, so the tests advance the world's clock before they look
 * at the panel's scale. Settings, the language and the current tab are static or global state,
 * which is why the fixture pins its starting values and holds a reset object.
 */
#include <gtest/gtest.h>

#include "core/hooks/device_feedback.hpp"
#include "device/analytics/af_analytics.hpp"
#include "device/settings/settings_controller.hpp"
#include "device/settings/sound_controller.hpp"
#include "gallery/gun_party_in_prefab.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/recording_haptics.hpp"
#include "harness/test_world.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "production/production_hooks.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "scenes/game_scenes.hpp"
#include "text/localization/localization_controller.hpp"

namespace {

// The members are built before the constructor body runs, so the backends, the world and the reset
// object already exist when the scene is loaded. They are destroyed in reverse order, the reset
// object before the world.
struct SettingsScreenTest : ::testing::Test {
    SettingsScreenTest() {
        // Both backends must be in place before LoadScene, or sounds started while the scene
        // loads, such as the music, would miss the recorder.
        engine::Audio::SetBackend(audio);
        engine::Haptics::SetBackend(haptics);
        // Fixed before the load so that the language test starts from English and one press of
        // Next lands on German.
        engine::PrefsStore::SetInt("CurrentLanguage", static_cast<int>(LocalLanguage::EN));
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
        world.engine().LoadScene("Main");
        world.Advance(2.0);
    }

    // The path is relative to SettingsPanel, as in "SoundRow/Switch"; the result is null when the
    // panel itself is not found.
    engine::GameObject* Find(const std::string& path) {
        engine::GameObject* panel = world.engine().Find("SettingsPanel");
        return panel ? panel->FindChild(path) : nullptr;
    }

    ~SettingsScreenTest() override { engine::Audio::SetBackend(nullptr); }

    std::shared_ptr<engine::NullAudioBackend> audio = std::make_shared<engine::NullAudioBackend>();
    std::shared_ptr<testing_support::RecordingHaptics> haptics = std::make_shared<testing_support::RecordingHaptics>();
    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(SettingsScreenTest, PurchasesTapsAndAdsReachTheSoundsHapticsAndAnalytics) {
    // Walks the recorded calls from the newest back and skips other kinds, so a music call in
    // between does not hide the last one-shot. Gives an empty string when none was played.
    const auto lastClip = [this] {
        for (auto call = audio->calls().rbegin(); call != audio->calls().rend(); ++call) {
            if (call->kind == engine::AudioCallKind::PlayOneShot) return call->clip;
        }
        return std::string();
    };
    production::ProductionHooks::UpgradeFeedback();
    EXPECT_EQ(lastClip(), SoundController::kUpgradeClip);
    core::DeviceFeedback::PlaySoundAmmo();
    EXPECT_EQ(lastClip(), SoundController::kAmmoClip);
    core::DeviceFeedback::PlayRewardSound();
    EXPECT_EQ(lastClip(), SoundController::kRewardClip);
    core::DeviceFeedback::LightHaptic();
    // The count is a running total: one of the two comes from the line above, the other from
    // earlier in the run.
    EXPECT_EQ(haptics->Count(engine::HapticFeedback::Light), 2);

    // Nothing in this test starts the music; it is already running from the scene's start and must
    // survive the one-shots.
    EXPECT_EQ(audio->musicClip(), SoundController::kMusicClip);
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.5f);

    progression::RewardHooks::CountAdView();
    EXPECT_EQ(engine::PrefsStore::GetInt(AF_Analytics::kCountKey), 1);
}

TEST_F(SettingsScreenTest, TheGearOpensThePanelWhoseRowsWorkTheSettings) {
    engine::GameObject* panel = world.engine().Find("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    // A closed panel is still found in the scene, squashed to zero height, so scale rather than
    // presence tells open from closed.
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 0);
    world.Click(world.engine().Find("SettingsButton"));
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1);

    world.Click(Find("SoundRow/Switch"));
    EXPECT_TRUE(SettingsController::stateSound);
    // The Off mark shows while stateSound is true, so true here means muted.
    EXPECT_TRUE(Find("SoundRow/Switch/Off")->activeSelf());
    world.Click(Find("VibrationRow/Switch"));
    EXPECT_TRUE(SettingsController::stateVibro);

    world.Click(Find("Close"));
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 0);
}

// Like the other windows: a dim behind it, and a tap outside it or Escape closes it.
TEST_F(SettingsScreenTest, ATapOutsideThePanelOrEscapeClosesIt) {
    engine::GameObject* panel = world.engine().Find("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    // The second pass reopens the panel the first one closed, so it also shows that the gear still
    // works after a close.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "tap outside");
        world.Click(world.engine().Find("SettingsButton"));
        world.Advance(0.6);
        engine::GameObject* dim = world.engine().Find("SettingsDim");
        ASSERT_NE(dim, nullptr) << "shown with the panel";
        // Taken before the closing input, since a tap that leaked through to the tab below would
        // change it.
        const std::int32_t tab = UiController::curTypeGunPartyInPrefab;
        if (byEscape) {
            world.PressKey(engine::Key::Escape);
        } else {
            // Over the upgrades tab below the panel, which the dim keeps from being pressed.
            world.Click(UiController::Instance->allImageChoiseBg_DownPanel[3]->gameObject()->parent());
        }
        world.Advance(0.6);
        EXPECT_FLOAT_EQ(panel->transform().localScale().y, 0);
        EXPECT_FALSE(dim->activeSelf());
        EXPECT_EQ(UiController::curTypeGunPartyInPrefab, tab) << "the tap did not go through";
    }
}

TEST_F(SettingsScreenTest, ANewLanguageRenamesEverySlotAndItsUpgradesAlsoOnTabsNotShown) {
    world.Click(world.engine().Find("SettingsButton"));
    world.Advance(0.6);
    world.Click(Find("LanguageRow/Next"));
    ASSERT_EQ(LocalizationController::Instance->CurrentLanguage(), LocalLanguage::DE);
    EXPECT_EQ(Find("LanguageRow/LanguageName")->GetComponent<engine::Label>()->text(), "Deutsch");
    EXPECT_EQ(Find("Title")->GetComponent<engine::Label>()->text(), "Einstellungen");

    int named = 0;
    for (const auto& level : UiController::allGunPartyInPrefab) {
        for (const gallery::PartEntryRef& ref : level) {
            const GunPartyInPrefab* entry = ref.get();
            // Skips empty references, keys of three characters or fewer and entries without a
            // slot; a four-character key is checked.
            if (!entry || entry->keyForTranslate.size() <= 3 || !entry->selfUiPartyContainer) continue;
            const auto* slot = entry->selfUiPartyContainer->GetComponent<UiPartyContainer>();
            // The expected name comes from the same lookup the game offers, so the loop proves the
            // labels are up to date, not that the wording is right.
            const std::string name = LocalizationController::Translate(entry->keyForTranslate);
            EXPECT_EQ(slot->name_label->text(), name);
            for (const auto& upgrade : {slot->_UpgradeWithMoney, slot->_UpgradeWithAds}) {
                ASSERT_TRUE(upgrade && upgrade->infoText);
                EXPECT_EQ(upgrade->infoText->text(), name) << "the slot's row on the upgrades tab";
            }
            ++named;
        }
    }
    // Keeps the loop from passing on nothing: at least four entries must have got through the
    // filter.
    EXPECT_GT(named, 3);
    // Pins one real German word, which the comparisons in the loop cannot do.
    EXPECT_EQ(LocalizationController::Translate("part_sketch"), "Skizze");
}

}  // namespace

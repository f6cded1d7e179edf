/*
 * Checks the utility settings, which keep sound and vibration switches in the preferences, show
 * one of two button faces for each, and pass the vibration switch on to xVibration. Launch takes
 * the faces and a change callback; Change then flips one switch, stores it, swaps its faces and
 * calls back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "device/settings/x_settings.hpp"
#include "device/vibration/x_vibration.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/recording_haptics.hpp"
#include "harness/test_world.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"

using Kestrix::Device::xVibration;
using Kestrix::Modules::Settings::xSettings;

namespace {

class UtilitySettingsTest : public ::testing::Test {
protected:
    engine::Ref<engine::GameObject> Face() { return world.engine().CreateObject("Face"); }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(UtilitySettingsTest, FacesFollowTheStoredSwitchesAndVibrationFollowsItsSwitch) {
    auto haptics = std::make_shared<testing_support::RecordingHaptics>();
    engine::Haptics::SetBackend(haptics);
    // With nothing stored yet, both switches read as on.
    EXPECT_TRUE(xSettings::SoundsOn());
    EXPECT_TRUE(xSettings::VibroOn());
    // Only exactly 1 reads as on.
    engine::PrefsStore::SetInt(xSettings::kSoundKey, 2);
    EXPECT_FALSE(xSettings::SoundsOn());
    engine::PrefsStore::SetInt(xSettings::kSoundKey, 1);

    // The first list of a preset is shown while its switch is on, the second while it is off.
    xSettings::SettingsButtonPreset vibro{{Face()}, {Face()}};
    xSettings::SettingsButtonPreset sounds{{Face()}, {Face()}};
    int changes = 0;
    xSettings::Launch(vibro, sounds, [&changes] { ++changes; });
    EXPECT_TRUE(sounds.ActiveButton[0]->activeSelf());
    EXPECT_FALSE(sounds.InactiveButton[0]->activeSelf());
    EXPECT_TRUE(xVibration::VibroOn);
    xVibration::Vibrate(xVibration::VibroType::Heavy);

    xSettings::Change(xSettings::SettingsButtonType::Vibro);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine::PrefsStore::GetInt(xSettings::kVibroKey, -1), 0);
    EXPECT_FALSE(vibro.ActiveButton[0]->activeSelf());
    EXPECT_TRUE(vibro.InactiveButton[0]->activeSelf());
    EXPECT_TRUE(sounds.ActiveButton[0]->activeSelf());
    EXPECT_FALSE(xVibration::VibroOn);
    xVibration::Vibrate(xVibration::VibroType::Light);
    xVibration::Vibrate();
    // Just the Heavy tap from before the change reached the backend; the Light one and the plain
    // call after it were dropped.
    EXPECT_EQ(haptics->played, std::vector<engine::HapticFeedback>{engine::HapticFeedback::Heavy});
}

TEST_F(UtilitySettingsTest, FaceListsOfUnequalLengthAreRefusedWithAnError) {
    // The vibration preset has two active faces against one inactive, which is enough to refuse
    // the launch even though the sound preset matches.
    xSettings::Launch({{Face(), Face()}, {Face()}}, {{Face()}, {Face()}}, nullptr);
    EXPECT_TRUE(world.LogContains("xSettings: every face list"));
    // An unset switch reads as on, so false here shows that the refused launch did not go on to
    // apply it.
    EXPECT_FALSE(xVibration::VibroOn);
}

}  // namespace

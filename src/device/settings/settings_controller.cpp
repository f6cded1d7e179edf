/*
 * Keeps three static off-flags in step with the preference store, the marks on the panel, the
 * music volume and the haptics switch. Start loads the flags before anything reads them, then
 * applies them and installs the feedback hooks. Each switch handler flips its flag first, lets the
 * affected service follow, then redraws the marks and stores the flags.
 */
#include "device/settings/settings_controller.hpp"

#include "core/hooks/device_feedback.hpp"
#include "device/settings/sound_controller.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/game_object.hpp"
#include "platform/haptics/haptics.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/tween/tweens.hpp"

using engine::PrefsStore;

bool SettingsController::stateSound = false;
bool SettingsController::stateMusick = false;
bool SettingsController::stateVibro = false;

namespace {

void ShowMark(const engine::Ref<engine::GameObject>& mark, bool shown) {
    if (mark && mark->activeSelf() != shown) mark->SetActive(shown);
}

}  // namespace

void SettingsController::Start() {
    _SoundController = GetComponent<SoundController>();
    LoadPrefs();
    // Has to follow LoadPrefs: the volume is chosen from stateMusick, which is false until the
    // stored value is read.
    if (_SoundController) _SoundController->MuteMusick();
    RefreshUI();
    ConnectDeviceFeedback();
    const bool reporterOn =
        desktop_ads::DeploymentSettings::Boolean(std::string("/remoteSettings/") + kReporterSetting, false);
    engine::Log::Info(std::string(kReporterSetting) + ": " + (reporterOn ? "true" : "false"));
}

void SettingsController::ConnectDeviceFeedback() {
    engine::Ref<SoundController> sound = _SoundController;
    // The lambda holds its own copy of the reference rather than this controller, and tests it on
    // each call, so without a sound controller the hook does nothing.
    core::DeviceFeedback::setVolume = [sound](bool silenced) {
        if (sound) sound->SetVolume(silenced);
    };
    core::DeviceFeedback::playSoundAmmo = &SoundController::PlaySoundAmmo;
    core::DeviceFeedback::playRewardSound = &SoundController::PlaySoundReward;
    core::DeviceFeedback::lightHaptic = &engine::Haptics::Light;
}

void SettingsController::LoadPrefs() {
    // A missing key gives 0, so a new player starts with everything on. Any nonzero number counts
    // as off: a stored 2 loads as true and is written back as 1.
    stateSound = PrefsStore::GetInt(kSoundKey, 0) != 0;
    stateMusick = PrefsStore::GetInt(kMusicKey, 0) != 0;
    stateVibro = PrefsStore::GetInt(kVibroKey, 0) != 0;
    engine::Haptics::tapticOn = !stateVibro;
}

// Writes all three flags whichever one changed, so LoadPrefs must have run first or the other two
// stored choices would be overwritten with false.
void SettingsController::SavePrefs() {
    PrefsStore::SetInt(kSoundKey, stateSound ? 1 : 0);
    PrefsStore::SetInt(kMusicKey, stateMusick ? 1 : 0);
    PrefsStore::SetInt(kVibroKey, stateVibro ? 1 : 0);
    PrefsStore::Save();
}

void SettingsController::RefreshUI() {
    ShowMark(img_lock_Sound, stateSound);
    ShowMark(img_lock_Musick, stateMusick);
    ShowMark(img_lock_Vibro, stateVibro);
}

void SettingsController::ClickSettingBt() {
    const bool wasOpen = stateShow;
    stateShow = !stateShow;
    if (blackScreen) blackScreen->SetActive(stateShow);
    if (!settings_panel) return;
    // A tap during the last tween turns the panel round from where it is.
    engine::tween::Kill(*settings_panel);
    // The first tap finds wasOpen false and grows the panel to height 1 in half a second; the next
    // shrinks it to 0. The dimming layer switches at once, without waiting for the tween.
    engine::tween::ScaleY(settings_panel->transform(), wasOpen ? 0.0f : 1.0f, kPanelSeconds);
}

void SettingsController::ClickSound() {
    stateSound = !stateSound;
    RefreshUI();
    SavePrefs();
}

void SettingsController::ClickMusick() {
    stateMusick = !stateMusick;
    if (_SoundController) _SoundController->MuteMusick();
    RefreshUI();
    SavePrefs();
}

void SettingsController::ClickVibro() {
    stateVibro = !stateVibro;
    engine::Haptics::tapticOn = !stateVibro;
    // Felt only when vibration has just been switched on.
    engine::Haptics::Selection();
    RefreshUI();
    SavePrefs();
}

// Resets memory only; the stored choices stay and return with the next LoadPrefs.
void SettingsController::ResetStatics() {
    stateSound = false;
    stateMusick = false;
    stateVibro = false;
}

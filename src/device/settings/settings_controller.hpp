#pragma once
// The settings panel's three switches (sound effects, music, vibration): loads
// and stores them, shows an "off" mark on each switched-off one, keeps the
// haptics switch in step with vibration, and opens and closes the panel by
// tweening its height. A state of true means switched OFF.

#include "platform/component.hpp"

class SoundController;

class SettingsController : public engine::Behaviour<SettingsController> {
public:
    static constexpr const char* kSoundKey = "SettingsController_stateSound";
    static constexpr const char* kMusicKey = "SettingsController_stateMusick";
    static constexpr const char* kVibroKey = "SettingsController_stateVibro";
    static constexpr const char* kReporterSetting = "Enable_reporter";
    static constexpr float kPanelSeconds = 0.5f;

    static bool stateSound;
    static bool stateMusick;
    static bool stateVibro;

    // Set by the scene.
    engine::Ref<engine::GameObject> settings_panel;
    engine::Ref<engine::GameObject> img_lock_Sound;
    engine::Ref<engine::GameObject> img_lock_Musick;
    engine::Ref<engine::GameObject> img_lock_Vibro;
    // The dimming layer behind the open panel (a tap on it closes the panel).
    engine::Ref<engine::GameObject> blackScreen;
    // An on-screen log viewer; nothing here touches it.
    engine::Ref<engine::GameObject> reporter;

    bool stateShow = false;

    void Start() override;

    void LoadPrefs();
    void SavePrefs();
    void RefreshUI();

    // The panel's buttons.
    void ClickSettingBt();
    void ClickSound();
    void ClickMusick();
    void ClickVibro();

    static void ResetStatics();

private:
    // The ads' music switch and the light tap haptic go to this controller's services.
    void ConnectDeviceFeedback();

    engine::Ref<SoundController> _SoundController;
};

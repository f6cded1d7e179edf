/*
 * Keeps the two switches in the preferences store and treats the store as the truth: each getter
 * reads it again and Redraw brings the button faces and xVibration::VibroOn in line with it.
 * Launch has to hand over the buttons first; after that Change flips a switch, tells the callback
 * and redraws.
 */
#include "device/settings/x_settings.hpp"

#include "device/vibration/x_vibration.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace Kestrix::Modules::Settings {
namespace {

void Show(const engine::Ref<engine::GameObject>& face, bool shown) {
    if (face && face->activeSelf() != shown) face->SetActive(shown);
}

}  // namespace

std::function<void()> xSettings::OnSettingsChange;
xSettings::SettingsButtonPreset xSettings::VibroButtons;
xSettings::SettingsButtonPreset xSettings::SoundButtons;

// A missing key reads 1, so sound starts on; a stored 2 would read as off.
bool xSettings::SoundsOn() { return engine::PrefsStore::GetInt(kSoundKey, 1) == 1; }
void xSettings::SetSoundsOn(bool on) { engine::PrefsStore::SetInt(kSoundKey, on ? 1 : 0); }
bool xSettings::VibroOn() { return engine::PrefsStore::GetInt(kVibroKey, 1) == 1; }
void xSettings::SetVibroOn(bool on) { engine::PrefsStore::SetInt(kVibroKey, on ? 1 : 0); }

void xSettings::Launch(SettingsButtonPreset vibroButtons, SettingsButtonPreset soundButtons,
                       std::function<void()> callback) {
    VibroButtons = std::move(vibroButtons);
    SoundButtons = std::move(soundButtons);
    OnSettingsChange = std::move(callback);
    // Shows the stored state at once; the callback is not called for this first drawing.
    Redraw();
}

void xSettings::Redraw() {
    // The vibration buttons' active faces set the length that the other three lists must match, as
    // one index runs through all four.
    const std::size_t count = VibroButtons.ActiveButton.size();
    if (VibroButtons.InactiveButton.size() != count || SoundButtons.ActiveButton.size() != count ||
        SoundButtons.InactiveButton.size() != count) {
        // Faces without partners would leave a button showing both or neither.
        engine::Log::Error("xSettings: every face list must be as long as the vibration buttons' active faces");
        return;
    }
    const bool sounds = SoundsOn();
    const bool vibro = VibroOn();
    for (std::size_t i = 0; i < count; ++i) {
        Show(SoundButtons.ActiveButton[i], sounds);
        Show(SoundButtons.InactiveButton[i], !sounds);
        Show(VibroButtons.ActiveButton[i], vibro);
        Show(VibroButtons.InactiveButton[i], !vibro);
    }
    Device::xVibration::VibroOn = vibro;
}

void xSettings::Change(SettingsButtonType type) {
    if (type == SettingsButtonType::Sounds) SetSoundsOn(!SoundsOn());
    if (type == SettingsButtonType::Vibro) SetVibroOn(!VibroOn());
    // Runs after the store is written but before Redraw, so the callback reads the new setting
    // while the faces and xVibration::VibroOn still show the old one.
    if (OnSettingsChange) OnSettingsChange();
    Redraw();
}

// Drops the buttons and callback but leaves the stored switches alone; vibration stays off until
// the next Redraw.
void xSettings::Reset() {
    OnSettingsChange = nullptr;
    VibroButtons = {};
    SoundButtons = {};
    Device::xVibration::VibroOn = false;
}

}  // namespace Kestrix::Modules::Settings

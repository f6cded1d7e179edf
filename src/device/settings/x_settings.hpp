#pragma once
// The utility library's stored sound and vibration switches with the "on" and
// "off" faces of their buttons. Stored as ints: exactly 1 reads as on.

#include <functional>
#include <vector>

#include "platform/object.hpp"

namespace engine {
class GameObject;
}

namespace Kestrix::Modules::Settings {

class xSettings {
public:
    static constexpr const char* kSoundKey = "SoundOn";
    static constexpr const char* kVibroKey = "VibroOn";

    // The faces of the buttons of one kind: face i of ActiveButton shows while
    // the setting is on, face i of InactiveButton while it is off.
    struct SettingsButtonPreset {
        std::vector<engine::Ref<engine::GameObject>> ActiveButton;
        std::vector<engine::Ref<engine::GameObject>> InactiveButton;
    };
    enum class SettingsButtonType { Sounds = 0, Vibro = 1 };

    static std::function<void()> OnSettingsChange;

    static bool SoundsOn();
    static void SetSoundsOn(bool on);
    static bool VibroOn();
    static void SetVibroOn(bool on);

    static void Launch(SettingsButtonPreset vibroButtons, SettingsButtonPreset soundButtons,
                       std::function<void()> callback);
    static void Redraw();
    static void Change(SettingsButtonType type);

    static void Reset();

private:
    static SettingsButtonPreset VibroButtons;
    static SettingsButtonPreset SoundButtons;
};

}  // namespace Kestrix::Modules::Settings

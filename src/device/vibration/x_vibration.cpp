/*
 * Passes vibration requests to engine::Haptics only while VibroOn is set; it starts false, so
 * nothing vibrates until xSettings::Redraw has copied the stored setting.
 */
#include "device/vibration/x_vibration.hpp"

#include "platform/haptics/haptics.hpp"

namespace Kestrix::Device {

bool xVibration::VibroOn = false;

bool xVibration::HasHaptic() { return engine::Haptics::IsSupported(); }

void xVibration::Vibrate() {
    if (VibroOn) engine::Haptics::Vibrate();
}

void xVibration::Vibrate(VibroType type) {
    // HasHaptic is not consulted here; only the switch decides.
    if (!VibroOn) return;
    switch (type) {
        case VibroType::Light: engine::Haptics::Light(); break;
        case VibroType::Medium: engine::Haptics::Medium(); break;
        case VibroType::Heavy: engine::Haptics::Heavy(); break;
    }
}

}  // namespace Kestrix::Device

#pragma once
// The utility library's vibration by strength, behind its own switch (set
// from the stored vibration setting by xSettings).

namespace Kestrix::Device {

class xVibration {
public:
    enum class VibroType { Light = 0, Medium = 1, Heavy = 2 };

    static bool VibroOn;

    // Whether the haptics package can make itself felt on this device.
    static bool HasHaptic();
    // The device's plain vibration.
    static void Vibrate();
    // An impact of that strength.
    static void Vibrate(VibroType type);
};

}  // namespace Kestrix::Device

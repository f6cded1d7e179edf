#pragma once
// The haptics package the game asks for feedback: light, medium and heavy
// impacts, a selection tick and a plain vibration, behind one global switch
// (tapticOn). What the device feels is the backend's: the desktop rumbles a
// connected game controller, headless runs feel nothing.

#include <memory>

namespace engine {

enum class HapticFeedback { Light, Medium, Heavy, Selection, Vibration };

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    // True when something can be felt now (a device that vibrates, a controller that rumbles).
    virtual bool supported() const = 0;
    virtual void Play(HapticFeedback feedback) = 0;
};

class Haptics {
public:
    // The global switch: while it is off no feedback reaches the backend.
    static bool tapticOn;

    // Null restores the silent default.
    static void SetBackend(std::shared_ptr<HapticsBackend> backend);
    static bool IsSupported();

    static void Light() { Play(HapticFeedback::Light); }
    static void Medium() { Play(HapticFeedback::Medium); }
    static void Heavy() { Play(HapticFeedback::Heavy); }
    static void Selection() { Play(HapticFeedback::Selection); }
    static void Vibrate() { Play(HapticFeedback::Vibration); }
    static void Play(HapticFeedback feedback);

    // The switch back on and the silent backend (a new engine run).
    static void Reset();
};

}  // namespace engine

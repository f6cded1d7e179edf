/*
 * Turns kinds of haptic feedback into rumble on one SDL game controller. Open starts SDL's
 * controller subsystem and the destructor stops it again. Both supported and Play go through
 * Attached, which keeps the open handle while its device is connected and otherwise looks for
 * another.
 */
#include "platform/sdl/controller_rumble.hpp"

#include <cstdint>
#include <string>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {

// Motor strengths run from 0 to 0xFFFF, the full range SDL takes.
struct Rumble {
    std::uint16_t lowFrequency;
    std::uint16_t highFrequency;
    std::uint32_t milliseconds;
};

Rumble RumbleOf(HapticFeedback feedback) {
    switch (feedback) {
        case HapticFeedback::Light: return {0x2000, 0x5000, 40};
        case HapticFeedback::Medium: return {0x6000, 0x8000, 70};
        case HapticFeedback::Heavy: return {0xC000, 0xFFFF, 110};
        case HapticFeedback::Selection: return {0x0000, 0x4000, 25};
        case HapticFeedback::Vibration: return {0xA000, 0xA000, 400};
    }
    return {0, 0, 0};
}

}  // namespace

std::shared_ptr<ControllerRumble> ControllerRumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Haptics: no game controller support: ") + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<ControllerRumble>(new ControllerRumble());
}

ControllerRumble::~ControllerRumble() {
    // The controller is closed while the subsystem it belongs to is still running.
    if (controller_) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SDL_GameController* ControllerRumble::Attached() const {
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    // Stops at the first controller that opens. One that fails to open leaves the pointer null, so
    // the search goes on to the next index.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
    return controller_;
}

bool ControllerRumble::supported() const {
    SDL_GameController* controller = Attached();
    return controller && SDL_GameControllerHasRumble(controller);
}

void ControllerRumble::Play(HapticFeedback feedback) {
    SDL_GameController* controller = Attached();
    if (!controller) return;
    const Rumble rumble = RumbleOf(feedback);
    // A new rumble replaces one still playing, so a light tap cuts a 400 ms vibration short.
    SDL_GameControllerRumble(controller, rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
}

}  // namespace engine::sdl

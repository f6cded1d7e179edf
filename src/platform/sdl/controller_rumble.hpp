#pragma once
// Haptics on a desktop: the first connected game controller rumbles, briefly
// for a light tap and longer and harder for a heavy one. Without a controller
// nothing is felt. Controllers plugged in or out while the game runs are
// found on the next feedback.

#include <SDL2/SDL.h>

#include <memory>

#include "platform/haptics/haptics.hpp"

namespace engine::sdl {

class ControllerRumble final : public HapticsBackend {
public:
    // Null (logged) when SDL's game controller support cannot start.
    static std::shared_ptr<ControllerRumble> Open();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;
    ~ControllerRumble() override;

    bool supported() const override;
    void Play(HapticFeedback feedback) override;

private:
    ControllerRumble() = default;
    // The attached controller, opening the first one there is when the last went away.
    SDL_GameController* Attached() const;

    mutable SDL_GameController* controller_ = nullptr;
};

}  // namespace engine::sdl

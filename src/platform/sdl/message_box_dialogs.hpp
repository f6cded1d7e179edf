#pragma once
// Native dialogs on a desktop: SDL message boxes over the game's window. The
// box holds the game until it is answered, as a native dialog does.

#include <SDL2/SDL.h>

#include "platform/dialogs/native_dialogs.hpp"

namespace engine::sdl {

class MessageBoxDialogs final : public NativeDialogBackend {
public:
    explicit MessageBoxDialogs(SDL_Window* window) : window_(window) {}

    void Show(const TwoButtonDialog& dialog, std::function<void(DialogAnswer)> answered) override;
    void Show(const RatePopup& popup, std::function<void(RatePopupAnswer)> answered) override;

private:
    // The id of the button pressed; -1 when the box was closed or could not be shown.
    int Ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) const;

    SDL_Window* window_;
};

}  // namespace engine::sdl

/*
 * Turns a dialog into a blocking SDL message box and its button into an answer. Both Show methods
 * pass their labels to Ask, map the returned index to an enum value, open a link on the first
 * button, and only then run the callback, before Show itself returns. A box that was closed or
 * failed to appear counts as Closed, so the callback still runs.
 */
#include "platform/sdl/message_box_dialogs.hpp"

#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace engine::sdl {

int MessageBoxDialogs::Ask(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons) const {
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // The id is the position in the list, which is what Show compares with. The label pointer
        // is borrowed, so the strings must stay unchanged until the box is gone.
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    window_,     title.c_str(), message.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Warning(std::string("Dialogs: no message box could be shown: ") + SDL_GetError());
        return -1;
    }
    return pressed;
}

void MessageBoxDialogs::Show(const TwoButtonDialog& dialog, std::function<void(DialogAnswer)> answered) {
    const int pressed = Ask(dialog.title, dialog.message, {dialog.yesButton, dialog.noButton});
    const DialogAnswer answer = pressed == 0   ? DialogAnswer::Yes
                                : pressed == 1 ? DialogAnswer::No
                                               : DialogAnswer::Closed;
    if (answer == DialogAnswer::Yes && !dialog.urlString.empty()) {
        Engine::Current().application().OpenURL(dialog.urlString);
    }
    if (answered) answered(answer);
}

void MessageBoxDialogs::Show(const RatePopup& popup, std::function<void(RatePopupAnswer)> answered) {
    // Label order fixes the meaning of 0, 1 and 2 below; reorder both together.
    const int pressed = Ask(popup.title, popup.message, {"Rate", "Remind me later", "No, thanks"});
    RatePopupAnswer answer = RatePopupAnswer::Closed;
    if (pressed == 0) answer = RatePopupAnswer::Rated;
    if (pressed == 1) answer = RatePopupAnswer::Remind;
    if (pressed == 2) answer = RatePopupAnswer::Declined;
    if (answer == RatePopupAnswer::Rated) Engine::Current().application().OpenURL(popup.storeLink);
    if (answered) answered(answer);
}

}  // namespace engine::sdl

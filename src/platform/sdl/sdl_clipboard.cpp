/*
 * Passes text to and from the clipboard through SDL, copying what SDL returns before its buffer is
 * freed.
 */
#include "platform/sdl/sdl_clipboard.hpp"

#include <SDL2/SDL.h>

namespace engine {

bool SdlClipboard::SetText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SdlClipboard::GetText() {
    // An empty clipboard gives no value, not an empty string.
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy(text);
    SDL_free(text);
    return copy;
}

}  // namespace engine

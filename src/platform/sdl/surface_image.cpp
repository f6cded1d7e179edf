/*
 * Converts a surface to four bytes per pixel and copies it row by row into an image without gaps
 * between rows.
 */
#include "platform/sdl/surface_image.hpp"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine::sdl {

std::optional<RgbaImage> TakeSurfaceImage(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion is checked, so the caller's surface is released on failure too.
    SDL_FreeSurface(surface);
    if (!rgba) return std::nullopt;
    RgbaImage image(rgba->w, rgba->h);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch can exceed the row's own bytes, so source and target advance by different
        // steps.
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::sdl

#pragma once
// An SDL surface of any pixel format copied into an RGBA image.

#include <optional>

#include "platform/sdl/rgba_image.hpp"

struct SDL_Surface;

namespace engine::sdl {

// Takes the surface (frees it); nothing when it is null or cannot be converted.
std::optional<RgbaImage> TakeSurfaceImage(SDL_Surface* surface);

}  // namespace engine::sdl

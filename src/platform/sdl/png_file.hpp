#pragma once
// PNG files in and out, through SDL_image.

#include <filesystem>
#include <optional>

#include "platform/sdl/rgba_image.hpp"

namespace engine::sdl {

// Nothing (after a warning) when the file is missing or not an image.
std::optional<RgbaImage> LoadPng(const std::filesystem::path& file);
// False (after an error) when the file cannot be written.
bool SavePng(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace engine::sdl

/*
 * Reads image files into RGBA pixels and writes such pixels out as PNG through temporary SDL
 * surfaces. Failures are logged with the file's name and told by the return value.
 */
#include "platform/sdl/png_file.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

#include "platform/log.hpp"
#include "platform/sdl/surface_image.hpp"

namespace engine::sdl {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

std::optional<RgbaImage> LoadPng(const std::filesystem::path& file) {
    auto image = TakeSurfaceImage(IMG_Load(file.string().c_str()));
    if (!image) Log::Warning("Image: cannot read " + file.string() + ": " + IMG_GetError());
    return image;
}

bool SavePng(const RgbaImage& image, const std::filesystem::path& file) {
    if (image.empty()) {
        Log::Error("Image: nothing to write into " + file.string());
        return false;
    }
    // The surface borrows the image's pixels without copying or freeing them, so the image must
    // outlive it. Rows are tightly packed: 100 pixels wide means 400 bytes. RGBA32 names the byte
    // order R, G, B, A on any processor.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("Image: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl

#include "platform/sdl/png_file.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

std::optional<RgbaImage> LoadPng(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        Log::Warning("Image: cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Warning("Image: cannot convert " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    return image;
}

bool SavePng(const RgbaImage& image, const std::filesystem::path& file) {
    if (image.empty()) {
        Log::Error("Image: nothing to write into " + file.string());
        return false;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("Image: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl

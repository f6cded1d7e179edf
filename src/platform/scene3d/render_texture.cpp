/*
 * Holds an RGBA8 buffer of width x height x 4 bytes and counts changes to it in a revision. The
 * constructor clamps a bad size, while Resize and WritePixels refuse bad input and leave
 * everything as it was.
 */
#include "platform/scene3d/render_texture.hpp"

#include <algorithm>
#include <string>

#include "platform/log.hpp"

namespace engine {
namespace {

bool ValidSide(int side) { return side >= 1 && side <= RenderTexture::kMaxSide; }

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

RenderTexture::RenderTexture(int width, int height) {
    if (!ValidSide(width) || !ValidSide(height)) {
        Log::Error("Render texture size " + SizeText(width, height) + " is out of range; clamped");
    }
    width_ = std::clamp(width, 1, kMaxSide);
    height_ = std::clamp(height, 1, kMaxSide);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

bool RenderTexture::Resize(int width, int height) {
    if (!ValidSide(width) || !ValidSide(height)) {
        Log::Error("Render texture cannot take the size " + SizeText(width, height));
        return false;
    }
    width_ = width;
    height_ = height;
    // This runs for an unchanged size too, so resizing to the current size still clears the image
    // and raises the revision.
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    ++revision_;
    return true;
}

bool RenderTexture::WritePixels(std::span<const std::uint8_t> rgba) {
    // The byte count must match exactly: a 4x2 texture takes 32 bytes.
    if (rgba.size() != pixels_.size()) {
        Log::Error("Render texture of " + SizeText(width_, height_) + " was given " + std::to_string(rgba.size()) +
                   " bytes; frame dropped");
        return false;
    }
    std::copy(rgba.begin(), rgba.end(), pixels_.begin());
    ++revision_;
    return true;
}

void RenderTexture::Release() {
    // Size and buffer stay, so the next frame of the same size can be written without a Resize.
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    ++revision_;
}

}  // namespace engine

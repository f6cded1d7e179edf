/*
 * Reads the bound framebuffer into an RGBA image, reverses the row order and makes the pixels
 * opaque; an empty image is returned before any GL call.
 */
#include "platform/sdl/framebuffer_capture.hpp"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::sdl {

RgbaImage CaptureFramebuffer(PixelSize size) {
    RgbaImage bottomUp(size.width, size.height);
    if (bottomUp.empty()) return {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    RgbaImage image(size.width, size.height);
    const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
    for (int y = 0; y < size.height; ++y) {
        // With a height of 3, row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
        const auto* from = bottomUp.pixels.data() + static_cast<std::size_t>(size.height - 1 - y) * rowBytes;
        std::copy(from, from + rowBytes, image.pixels.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace engine::sdl

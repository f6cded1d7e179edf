#pragma once
// Reads what was drawn into the current framebuffer, as an image with rows
// from the top and opaque alpha (GL reads rows bottom-up).

#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/rgba_image.hpp"

namespace engine::sdl {

RgbaImage CaptureFramebuffer(PixelSize size);

}  // namespace engine::sdl

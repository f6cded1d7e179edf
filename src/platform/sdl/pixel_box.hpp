#pragma once
// A rectangle of whole pixels (origin bottom left), as GL viewports take them.

#include <epoxy/gl.h>

namespace engine::sdl {

struct PixelBox {
    GLint x = 0, y = 0;
    GLsizei width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine::sdl

#pragma once
// A rectangle of whole pixels (origin bottom left), as GL viewports take them.

#include <epoxy/gl.h>

namespace engine::sdl {

struct PixelBox {
    GLint x = 0, y = 0;
    GLsizei width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// Clears the box of the bound framebuffer to black, its depth too.
inline void ClearBlack(const PixelBox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::sdl

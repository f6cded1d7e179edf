/*
 * Keeps two offscreen framebuffers backed by renderbuffers and moves pixels by blitting. Fit must
 * have returned true before the other methods are used, since they rely on the surfaces it makes.
 * A frame then goes from the view through CopyViewIntoFrame into the frame surface, and from there
 * through PresentInto to the target.
 */
#include "platform/sdl/frame_layers.hpp"

#include "platform/log.hpp"

namespace engine::sdl {

// Leaves the new framebuffer bound, which the completeness check at the end needs.
bool FrameLayers::Make(Surface& surface, PixelSize size, bool withDepth) {
    surface.framebuffer = MakeFramebuffer();
    surface.color = MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, surface.color.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface.color.id());
    if (withDepth) {
        surface.depth = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, surface.depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.depth.id());
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool FrameLayers::Fit(PixelSize size) {
    if (failed_ || size.width <= 0 || size.height <= 0) return false;
    if (size.width == size_.width && size.height == size_.height && frame_.framebuffer) return true;
    if (!Make(view_, size, true) || !Make(frame_, size, false)) {
        Log::Warning("Renderer: no surfaces to keep the frame in; every frame is drawn whole");
        // Later calls return false at once, so neither the warning nor the allocation repeats each
        // frame. Both surfaces are dropped, as one without the other is of no use.
        failed_ = true;
        view_ = {};
        frame_ = {};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    size_ = size;
    return true;
}

void FrameLayers::CopyViewIntoFrame(const PixelBox& box) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, view_.framebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_.framebuffer.id());
    const GLint right = box.x + box.width, top = box.y + box.height;
    // Blits take corners, not sizes: x 10 and width 20 give 10 to 30, with 30 itself excluded.
    // Equal rectangles mean no scaling.
    glBlitFramebuffer(box.x, box.y, right, top, box.x, box.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindFrame();
}

void FrameLayers::PresentInto(GLuint framebuffer) const { PresentInto(framebuffer, {{0, 0, size_.width, size_.height}}); }

// Pixels outside the boxes stay as the target has them, so it must still hold the previous frame
// there. An empty list copies nothing but still binds the target.
void FrameLayers::PresentInto(GLuint framebuffer, const std::vector<PixelBox>& boxes) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    for (const PixelBox& box : boxes) {
        const GLint right = box.x + box.width, top = box.y + box.height;
        glBlitFramebuffer(box.x, box.y, right, top, box.x, box.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine::sdl

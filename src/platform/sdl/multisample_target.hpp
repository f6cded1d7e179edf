#pragma once
// The multisampled offscreen surface the 3-D view is drawn into, as large as
// the screen (it grows in steps): the view is drawn at the screen's own pixel
// places, so a part drawn again comes out as it would in a whole draw. Only
// the boxes drawn are cleared and resolved, copying their smoothed pixels
// into the frame. Only the 3-D view pays for multisampling: the UI draws its
// own smooth edges.

#include "platform/sdl/gl_objects.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/pixel_box.hpp"

namespace engine::sdl {

class MultisampleTarget {
public:
    // Samples per pixel asked for; 0 or 1 draws straight into the frame.
    explicit MultisampleTarget(int samples) : requested_(samples) {}

    // The samples that will be used (the driver's limit applied); 0 when off.
    int samples();
    // Binds a surface with room for this size with the box cleared to black; false when
    // multisampling is off or the surface cannot be made (reported once).
    bool Begin(PixelSize size, const PixelBox& box);
    // Binds the surface again (after drawing into another one in between).
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id()); }
    // Copies the box of the surface into the same box of the framebuffer and binds that framebuffer.
    void ResolveInto(GLuint framebuffer, const PixelBox& box);

private:
    bool Make(PixelSize size);

    int requested_;
    int samples_ = -1;  // not asked yet
    bool failed_ = false;
    PixelSize capacity_;
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
};

}  // namespace engine::sdl

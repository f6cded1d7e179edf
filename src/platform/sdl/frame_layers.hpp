#pragma once
// The two surfaces a frame is kept in between frames: the 3-D view as last
// drawn, and the whole frame as last composed (the view with the UI over
// it). A change then costs only its own part: the view is drawn again only
// when it changed, the frame only in the boxes that changed (the view copied
// in, the UI drawn over it), and presenting copies the frame to the window.

#include <vector>

#include "platform/sdl/gl_objects.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/pixel_box.hpp"

namespace engine::sdl {

class FrameLayers {
public:
    // Surfaces of this size, made again when it changes; false (reported once) when they cannot be made.
    bool Fit(PixelSize size);
    PixelSize size() const { return size_; }

    // The 3-D view's surface (colour and depth), to draw the view into.
    GLuint view() const { return view_.framebuffer.id(); }
    // Binds the frame's surface.
    void BindFrame() const { glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer.id()); }
    // Copies the box of the view into the frame's surface and leaves that bound.
    void CopyViewIntoFrame(const PixelBox& box) const;
    // Copies the whole frame into the framebuffer (of the same size) and binds it.
    void PresentInto(GLuint framebuffer) const;
    // Copies only these boxes of the frame into the framebuffer and binds it.
    void PresentInto(GLuint framebuffer, const std::vector<PixelBox>& boxes) const;

private:
    struct Surface {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };
    static bool Make(Surface& surface, PixelSize size, bool withDepth);

    PixelSize size_;
    Surface view_;
    Surface frame_;
    bool failed_ = false;
};

}  // namespace engine::sdl

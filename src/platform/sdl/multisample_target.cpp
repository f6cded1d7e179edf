/*
 * Lends out one multisampled colour and depth surface for drawing. Begin settles the sample count
 * on its first use, builds or enlarges the surface when the wanted size does not fit, and leaves
 * it bound with the box cleared. The caller then draws and ends with ResolveInto, which merges the
 * samples into another framebuffer. Once building has failed, Begin returns false from then on, so
 * the caller needs a way to draw without the surface.
 */
#include "platform/sdl/multisample_target.hpp"

#include <algorithm>
#include <string>

#include "platform/log.hpp"

namespace engine::sdl {
namespace {

// The surface grows in steps of this many pixels, so a moving area rarely makes a new one.
constexpr int kGrowth = 128;

// Gives the next multiple of kGrowth: 1 becomes 128, 128 stays 128 and 1080 becomes 1152.
int RoundUp(int pixels) { return (pixels + kGrowth - 1) / kGrowth * kGrowth; }

}  // namespace

int MultisampleTarget::samples() {
    // The driver is asked on the first call, not in the constructor, because the query needs a
    // current GL context.
    if (samples_ < 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples_ = requested_ > 1 ? std::min(requested_, static_cast<int>(most)) : 0;
        // One sample per pixel smooths nothing, so it counts as off.
        if (samples_ == 1) samples_ = 0;
        if (requested_ > samples_ && requested_ > 1) {
            Log::Warning("Renderer: " + std::to_string(requested_) + "x antialiasing asked, the driver allows " +
                         std::to_string(samples_));
        }
    }
    return samples_;
}

bool MultisampleTarget::Make(PixelSize size) {
    framebuffer_ = MakeFramebuffer();
    color_ = MakeRenderbuffer();
    depth_ = MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, color_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Renderer: no multisampled surface for the 3-D view; drawing it without antialiasing");
        failed_ = true;
        framebuffer_.Reset();
        color_.Reset();
        depth_.Reset();
        return false;
    }
    capacity_ = size;
    return true;
}

bool MultisampleTarget::Begin(PixelSize size, const PixelBox& box) {
    if (failed_ || samples() == 0 || size.width <= 0 || size.height <= 0 || box.empty()) return false;
    const bool fits = framebuffer_ && size.width <= capacity_.width && size.height <= capacity_.height;
    // Each side takes the larger of the old and the new size, so the surface never shrinks:
    // 1920x1152 asked for 1000x1200 becomes 1920x1280.
    if (!fits && !Make({RoundUp(std::max(size.width, capacity_.width)), RoundUp(std::max(size.height, capacity_.height))})) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size.width, size.height);
    ClearBlack(box);
    return true;
}

void MultisampleTarget::ResolveInto(GLuint framebuffer, const PixelBox& box) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const GLint right = box.x + box.width, top = box.y + box.height;
    // Both rectangles are the same because a multisampled blit may not scale. The scissor test
    // clips blits too, so it must be off here.
    glBlitFramebuffer(box.x, box.y, right, top, box.x, box.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine::sdl

#pragma once
// GPU copies of render textures. A texture the game writes (video frames) is
// uploaded again only when its revision changes; a texture a camera draws
// into gets a framebuffer with a depth buffer and keeps the GPU's pixels.
// Rows are stored bottom-up on the GPU either way, so sampling is the same.

#include <memory>
#include <unordered_map>

#include "platform/scene3d/render_texture.hpp"
#include "platform/sdl/gl_objects.hpp"
#include "platform/sdl/gl_window.hpp"

namespace engine::sdl {

class RenderTextureCache {
public:
    // The texture to sample, with the CPU pixels uploaded if they changed.
    GLuint Sample(const RenderTexturePtr& texture);
    // Binds the texture's framebuffer for drawing; false when it cannot be made.
    bool BindAsTarget(const RenderTexturePtr& texture);
    void ReleaseUnused();

private:
    struct Entry {
        std::weak_ptr<RenderTexture> source;
        GlTexture texture;
        GlFramebuffer framebuffer;
        GlRenderbuffer depth;
        PixelSize size;
        std::uint64_t uploadedRevision = 0;
        bool uploaded = false;
        bool drawnByCamera = false;
        bool targetFailed = false;  // reported once, not every frame
    };

    Entry& EntryFor(const RenderTexturePtr& texture);

    std::unordered_map<const RenderTexture*, Entry> entries_;
};

}  // namespace engine::sdl

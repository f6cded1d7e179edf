/*
 * Keeps one GL texture for each render texture, filled either from its pixels in memory or by a
 * camera drawing into it. Sample and BindAsTarget both go through EntryFor, which creates the
 * entry and follows size changes. Once BindAsTarget has been called for an entry, Sample stops
 * uploading pixels, so it cannot overwrite what the camera drew. Entries only watch their source,
 * and ReleaseUnused drops those whose source has gone.
 */
#include "platform/sdl/render_texture_cache.hpp"

#include <algorithm>
#include <vector>

#include "platform/log.hpp"

namespace engine::sdl {

RenderTextureCache::Entry& RenderTextureCache::EntryFor(const RenderTexturePtr& texture) {
    auto it = entries_.find(texture.get());
    // The key is a bare address, which a new texture may reuse after the old one is freed.
    // Comparing the watched source catches that, so the newcomer does not inherit old contents or
    // flags.
    if (it != entries_.end() && it->second.source.lock() != texture) {
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry entry;
        entry.source = texture;
        entry.texture = MakeTexture();
        glBindTexture(GL_TEXTURE_2D, entry.texture.id());
        // GL's default minifying filter expects mipmaps; with only level 0 present the texture
        // would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        it = entries_.emplace(texture.get(), std::move(entry)).first;
    }
    Entry& entry = it->second;
    const PixelSize size{texture->width(), texture->height()};
    if (size.width != entry.size.width || size.height != entry.size.height) {
        glBindTexture(GL_TEXTURE_2D, entry.texture.id());
        // New storage under the same texture id, with undefined contents. The pixels must
        // therefore be uploaded again, the depth buffer and framebuffer remade at the new size,
        // and a failed target may be tried once more.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        entry.size = size;
        entry.uploaded = false;
        entry.depth.Reset();
        entry.framebuffer.Reset();
        entry.targetFailed = false;
    }
    return entry;
}

GLuint RenderTextureCache::Sample(const RenderTexturePtr& texture) {
    if (!texture) return 0;
    Entry& entry = EntryFor(texture);
    if (!entry.drawnByCamera && (!entry.uploaded || entry.uploadedRevision != texture->revision())) {
        const std::size_t rowBytes = static_cast<std::size_t>(entry.size.width) * 4;
        const auto& pixels = texture->pixels();
        // A 2x2 texture needs exactly 16 bytes; any other amount is not uploaded, which keeps the
        // copy within the buffer.
        if (pixels.size() == rowBytes * static_cast<std::size_t>(entry.size.height)) {
            std::vector<std::uint8_t> bottomUp(pixels.size());
            for (int y = 0; y < entry.size.height; ++y) {
                // GL takes the bottom row first, so rows are reversed: with height 3, row 0 is
                // read from row 2.
                std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(entry.size.height - 1 - y) * rowBytes),
                            rowBytes, bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes));
            }
            glBindTexture(GL_TEXTURE_2D, entry.texture.id());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, entry.size.width, entry.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            bottomUp.data());
        }
        entry.uploaded = true;
        entry.uploadedRevision = texture->revision();
    }
    return entry.texture.id();
}

bool RenderTextureCache::BindAsTarget(const RenderTexturePtr& texture) {
    // The texture must not be null here, unlike in Sample.
    Entry& entry = EntryFor(texture);
    entry.drawnByCamera = true;
    if (entry.targetFailed) return false;
    if (!entry.framebuffer) {
        entry.framebuffer = MakeFramebuffer();
        entry.depth = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, entry.depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, entry.size.width, entry.size.height);
        glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture.id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth.id());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("Renderer: cannot draw into a render texture of " + std::to_string(entry.size.width) + "x" +
                       std::to_string(entry.size.height));
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            entry.framebuffer.Reset();
            entry.depth.Reset();
            // Remembered so the error is not logged every frame; a change of size clears it.
            entry.targetFailed = true;
            return false;
        }
    }
    // Needed on later calls too, when the framebuffer already exists. The viewport is left to the
    // caller.
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer.id());
    return true;
}

void RenderTextureCache::ReleaseUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Erasing yields the next entry, so the loop goes on without touching the removed one.
        it = it->second.source.expired() ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace engine::sdl

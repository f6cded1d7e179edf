#pragma once
// An RGBA8 image that game code writes and the renderer shows.
//
// What a renderer reads: width(), height(), pixels() and revision(). Two uses:
// - the video player writes decoded frames into the CPU pixels; every write
//   bumps the revision, and the backend uploads the pixels only when it changed;
// - a camera with this as its target texture draws into the backend's GPU copy
//   of the same size; the CPU pixels are then left as they are.
// Pixels are stored row by row from the top row, 4 bytes (r, g, b, a) each.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class RenderTexture {
public:
    static constexpr int kMaxSide = 8192;

    // Sizes outside 1..kMaxSide are clamped (and logged).
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t revision() const { return revision_; }

    // A new size with transparent black pixels; false (logged, nothing changed) outside 1..kMaxSide.
    bool Resize(int width, int height);
    // Replaces the pixels with one frame of the current size; false (logged, nothing changed) otherwise.
    bool WritePixels(std::span<const std::uint8_t> rgba);
    // Transparent black, so no frame of an earlier video shows.
    void Release();

private:
    int width_ = 1;
    int height_ = 1;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_ = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine

#pragma once
// The parts of the screen a frame must draw again: boxes added one by one,
// merged where they overlap or lie close, and kept to a few (each costs one
// more pass over the UI's triangles).

#include <vector>

#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/pixel_box.hpp"

namespace engine::sdl {

class DirtyRegion {
public:
    // Starts empty over a screen of this size.
    void Reset(PixelSize screen);
    // The part of the box on the screen; an empty box adds nothing.
    void Add(const PixelBox& box);
    void AddAll() { Add({0, 0, screen_.width, screen_.height}); }
    bool empty() const { return boxes_.empty(); }
    // Merged and disjoint enough to draw one by one.
    const std::vector<PixelBox>& boxes();

private:
    void Merge();

    PixelSize screen_;
    std::vector<PixelBox> boxes_;
    bool merged_ = true;
};

PixelBox Union(const PixelBox& a, const PixelBox& b);
PixelBox Intersection(const PixelBox& a, const PixelBox& b);

}  // namespace engine::sdl

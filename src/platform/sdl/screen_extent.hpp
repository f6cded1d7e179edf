#pragma once
// The part of a camera's screen rectangle that its 3-D content can cover,
// from the content's bounds projected through the camera. The 3-D view is
// multisampled only there; the rest of the rectangle is its clear colour.

#include "platform/scene3d/camera.hpp"
#include "platform/sdl/pixel_box.hpp"

namespace engine::sdl {

class ScreenExtent {
public:
    ScreenExtent(const Camera& camera, PixelBox box);

    // A box in some object's space, placed in the world by toWorld.
    void AddBox(const Mat4& toWorld, const Vec3& min, const Vec3& max);
    void AddPoint(const Vec3& world, float radius);
    // What was added, grown by a pixel or two for smoothed edges and clipped to the rectangle; empty if nothing.
    PixelBox Covered() const;

private:
    void AddWorld(const Vec3& world);

    Mat4 viewProjection_;
    PixelBox box_;
    float left_ = 0, bottom_ = 0, right_ = 0, top_ = 0;
    bool any_ = false;
    bool everywhere_ = false;  // something reached behind the camera: assume the whole rectangle
};

}  // namespace engine::sdl

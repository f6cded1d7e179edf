/*
 * Projects the corners of added boxes to screen pixels and keeps the smallest and largest x and y
 * seen. AddPoint goes through AddBox, and AddBox through AddWorld, where the extent grows. Covered
 * then turns it into whole pixels.
 */
#include "platform/sdl/screen_extent.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Smoothed edges reach a little past the geometry.
constexpr float kMargin = 2;

}  // namespace

ScreenExtent::ScreenExtent(const Camera& camera, PixelBox box)
    : viewProjection_(camera.ProjectionMatrix() * camera.ViewMatrix()), box_(box) {}

void ScreenExtent::AddWorld(const Vec3& world) {
    const Vec4 clip = viewProjection_ * Vec4(world, 1);
    // At or behind the eye the division by w would blow up or mirror the point, so no finite
    // extent can be trusted. The flag is never reset.
    if (clip.w <= 1e-6f) {
        everywhere_ = true;
        return;
    }
    // Maps -1..1 to the rectangle: 0 in a box at 100 of width 200 gives 200.
    const float x = static_cast<float>(box_.x) + (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(box_.width);
    const float y = static_cast<float>(box_.y) + (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(box_.height);
    left_ = any_ ? std::min(left_, x) : x;
    right_ = any_ ? std::max(right_, x) : x;
    bottom_ = any_ ? std::min(bottom_, y) : y;
    top_ = any_ ? std::max(top_, y) : y;
    any_ = true;
}

void ScreenExtent::AddBox(const Mat4& toWorld, const Vec3& min, const Vec3& max) {
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the sides: 5 takes max x, min y, max z.
        const Vec3 local(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z);
        AddWorld(Vec3(toWorld * Vec4(local, 1)));
    }
}

void ScreenExtent::AddPoint(const Vec3& world, float radius) { AddBox(Mat4(1), world - Vec3(radius), world + Vec3(radius)); }

PixelBox ScreenExtent::Covered() const {
    if (everywhere_) return box_;
    if (!any_) return {};
    // Rounded outwards: a left edge of 10.6 becomes floor(8.6) = 8.
    const GLint left = std::max(box_.x, static_cast<GLint>(std::floor(left_ - kMargin)));
    const GLint bottom = std::max(box_.y, static_cast<GLint>(std::floor(bottom_ - kMargin)));
    const GLint right = std::min(box_.x + box_.width, static_cast<GLint>(std::ceil(right_ + kMargin)));
    const GLint top = std::min(box_.y + box_.height, static_cast<GLint>(std::ceil(top_ + kMargin)));
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine::sdl

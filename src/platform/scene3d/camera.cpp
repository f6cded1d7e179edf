/*
 * Picks the cameras to draw and converts points between world, viewport and screen. A world point
 * first becomes camera-local, is then divided by the half extents of the view at its depth, and
 * finally is scaled into the pixel rectangle; the way back undoes these steps in reverse. The
 * rectangle and aspect are worked out anew on each call, so changes to the target or screen size
 * take effect at once.
 */
#include "platform/scene3d/camera.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.hpp"

namespace engine {
namespace {

constexpr float kMinimumDepth = 1e-6f;

// Keeps a depth away from zero for division without changing its sign; zero itself counts as in
// front.
float SafeDepth(float z) {
    if (std::abs(z) >= kMinimumDepth) return z;
    return z < 0 ? -kMinimumDepth : kMinimumDepth;
}

}  // namespace

// Null when no tagged object has an enabled camera, so callers must check.
Camera* Camera::main() {
    for (GameObject* object : Engine::Current().FindAllWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    // The stable sort keeps cameras of equal depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

ViewRect Camera::pixelRect() const {
    float width, height;
    if (targetTexture) {
        width = static_cast<float>(targetTexture->width());
        height = static_cast<float>(targetTexture->height());
    } else {
        const ScreenState& screen = Engine::Current().screen();
        width = static_cast<float>(screen.width);
        height = static_cast<float>(screen.height);
    }
    // A half-width viewport on an 800 pixel wide target gives a 400 pixel wide rectangle.
    return {viewportRect.x * width, viewportRect.y * height, viewportRect.width * width, viewportRect.height * height};
}

float Camera::aspect() const {
    const ViewRect rect = pixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return rect.height > 0 ? rect.width / rect.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    const Mat4 cameraToWorld = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // The flip comes after the inverse, so it acts in camera space: a point 5 units ahead ends at
    // z = -5.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToCamera(const Vec3& world) const {
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

Vec3 Camera::CameraToWorld(const Vec3& cameraLocal) const {
    return transform().position() + transform().rotation() * cameraLocal;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = WorldToCamera(world);
    const float a = aspect();
    Vec2 ndc;
    if (orthographic) {
        ndc = {local.x / (orthographicSize * a), local.y / orthographicSize};
    } else {
        // At 60 degrees and depth 10 the half height is about 5.77, so a point that far above the
        // axis lands at viewport y = 1. Behind the camera the depth is negative and mirrors x and
        // y; callers can tell by the returned z.
        const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * SafeDepth(local.z);
        ndc = {local.x / (halfHeight * a), local.y / halfHeight};
    }
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    // In perspective the view shrinks to nothing at z = 0, so each viewport point there gives the
    // camera's own position. An orthographic view has the same height at all depths.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
    return CameraToWorld({ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z});
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const ViewRect rect = pixelRect();
    // An empty rectangle divides by 1 instead of zero.
    const float width = rect.width > 0 ? rect.width : 1;
    const float height = rect.height > 0 ? rect.height : 1;
    return {(screen.x - rect.x) / width, (screen.y - rect.y) / height, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const ViewRect rect = pixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    const Vec3 onNear = ViewportToWorldPoint({viewport, nearClipPlane});
    const Vec3 oneAhead = ViewportToWorldPoint({viewport, 1});
    // Orthographic rays all run parallel to forward; perspective rays fan out from the camera
    // through the point one unit ahead.
    const Vec3 direction = orthographic ? transform().forward() : oneAhead - transform().position();
    return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    // The zero depth is only a filler, since x and y do not depend on it.
    const Vec3 viewport = ScreenToViewportPoint({screen, 0});
    return ViewportPointToRay({viewport.x, viewport.y});
}

}  // namespace engine

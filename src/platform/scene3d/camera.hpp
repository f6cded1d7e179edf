#pragma once
// A camera: where the 3-D world is seen from, and the conversions between
// world, viewport and screen points.
//
// Axes: x right, y up, and the camera looks along its transform's forward (+z),
// the engine's left-handed convention. ViewMatrix() flips z so that view space
// is OpenGL's (looking down -z); ProjectionMatrix() is OpenGL's (depth -1..1).
// The flip mirrors depth only, so triangles keep their on-screen winding.
// The camera's position and rotation count; its scale does not.
//
// Points: screen points are pixels with the origin at the bottom left (the
// seam's convention); viewport points are 0..1 across the camera's rectangle;
// the z of a screen or viewport point is the distance in front of the camera
// along its forward axis. With a target texture, "screen" means the texture's
// pixels.
//
// What a renderer reads: allCameras() in depth order, and per camera
// pixelRect(), clearFlags, backgroundColor, targetTexture, ViewMatrix() and
// ProjectionMatrix().

#include <vector>

#include "platform/component.hpp"
#include "platform/scene3d/ray.hpp"
#include "platform/scene3d/render_texture.hpp"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

// A rectangle in pixels or in normalised units: origin bottom left.
struct ViewRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Behaviour<Camera> {
public:
    bool orthographic = false;
    float fieldOfView = 60;       // vertical, degrees (perspective)
    float orthographicSize = 5;   // half the view height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    float depth = 0;              // cameras draw in rising depth
    ViewRect viewportRect;        // part of the screen (or target) drawn, normalised
    RenderTexturePtr targetTexture;

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main();
    // Enabled cameras on active objects, lowest depth first (ties in scene order).
    static std::vector<Camera*> allCameras();

    // The drawn rectangle in pixels of the screen (or of the target texture).
    ViewRect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // From the near plane through the point, along the view.
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

private:
    Vec3 CameraToWorld(const Vec3& cameraLocal) const;
    Vec3 WorldToCamera(const Vec3& world) const;
};

}  // namespace engine

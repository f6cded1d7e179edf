/*
 * Checks how a camera maps between world points, screen pixels, viewport fractions and rays. The
 * parameterised tests run once in perspective and once in orthographic mode and compare the
 * conversions with each other, so they hold for either projection. The plain tests then pin down
 * sizes and edges with numbers worked out by hand for a 540 x 960 screen, and the last one covers
 * how cameras are found and ordered. Screen y grows upwards, and the z of a screen point is the
 * distance in front of the camera.
 */
#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/scene3d/camera.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    Camera* MakeCamera(const Vec3& position, const Vec3& euler) {
        GameObject* object = world.engine().CreateObject("Camera");
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographic = GetParam();
        return camera;
    }
    Vec2 screenCentre() const { return {270, 480}; }  // default screen 540 x 960
    TestWorld world{false};
};

TEST_P(CameraTest, PointAheadIsAtTheCentreAndLocalRightAndUpAreRightAndUp) {
    // Turned to look along world +x: its right is world -z.
    Camera* camera = MakeCamera({1, 2, 3}, {0, 90, 0});
    // The point is (11, 2, 3), ten units along +x, so the screen z must come back as 10. A turn
    // about y alone leaves the camera's up equal to world up, which is why (0, 2, 0) can stand for
    // it below.
    const Vec3 ahead = camera->transform().position() + camera->transform().forward() * 10.0f;

    ExpectNear(camera->WorldToScreenPoint(ahead), Vec3(screenCentre(), 10));
    const Vec3 right = camera->WorldToScreenPoint(ahead + camera->transform().right() * 2.0f);
    EXPECT_GT(right.x, screenCentre().x + 1);
    EXPECT_NEAR(right.y, screenCentre().y, kEps);
    const Vec3 up = camera->WorldToScreenPoint(ahead + Vec3(0, 2, 0));
    EXPECT_GT(up.y, screenCentre().y + 1);
    EXPECT_NEAR(up.x, screenCentre().x, kEps);
}

TEST_P(CameraTest, ScreenToWorldAndBackIsTheSamePoint) {
    Camera* camera = MakeCamera({-200, 5, -20}, {15, -30, 5});
    for (const Vec3 screen : {Vec3(0, 0, 1), Vec3(540, 960, 25), Vec3(100, 700, 7.5f), Vec3(270, 480, 0.5f)}) {
        const Vec3 point = camera->ScreenToWorldPoint(screen);
        // The tolerance is wider than kEps because a perspective camera magnifies rounding close
        // up: at depth 0.5 a tiny world error covers far more of a pixel than at depth 25.
        ExpectNear(camera->WorldToScreenPoint(point), screen, 2e-2f);
    }
}

TEST_P(CameraTest, ProjectionAndViewMatricesAgreeWithThePointConversions) {
    Camera* camera = MakeCamera({3, -1, 8}, {-20, 140, 10});
    for (const Vec3 point : {Vec3(0, 0, 0), Vec3(5, 2, -3), Vec3(-4, 1, 1)}) {
        // Matrices apply from right to left: world to view, then view to clip. Dividing by w gives
        // coordinates from -1 to 1, while the viewport runs from 0 to 1, hence the 2v - 1 below:
        // 0.5 becomes 0 and 1 stays 1.
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
        const Vec3 viewport = camera->WorldToViewportPoint(point);
        // Points behind the camera or before the near plane have no meaningful place on the screen
        // to compare.
        if (viewport.z <= camera->nearClipPlane) continue;
        EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, kEps);
        EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, kEps);
    }
    // In front of the camera is inside OpenGL's depth range, behind it is not.
    const Vec3 ahead = camera->transform().position() + camera->transform().forward() * 10.0f;
    const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(ahead, 1);
    EXPECT_GT(clip.w, 0);
    EXPECT_LT(std::abs(clip.z / clip.w), 1);
}

TEST_P(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoint) {
    Camera* camera = MakeCamera({0, 1, -5}, {10, 20, 0});
    const Vec2 screen(400, 120);
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vec3 far = camera->ScreenToWorldPoint({screen, 30});
    // The dot product is the distance along the ray to the spot nearest to far, provided the
    // direction has unit length. That spot equals far only if the ray really passes through it.
    const Vec3 along = ray.GetPoint(glm::dot(far - ray.origin, ray.direction));
    ExpectNear(along, far, 1e-2f);
    EXPECT_GT(glm::dot(ray.direction, camera->transform().forward()), 0);
}

INSTANTIATE_TEST_SUITE_P(PerspectiveAndOrthographic, CameraTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Orthographic" : "Perspective"; });

TEST(CameraProjection, OrthographicSizeIsHalfTheViewHeight) {
    TestWorld world(false);
    Camera* camera = world.engine().CreateObject("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9.15f;
    // The width follows from the aspect: 9.15 * 540 / 960 is about 5.147. Depth plays no part in
    // an orthographic view, so z comes through unchanged.
    const float halfWidth = 9.15f * 540.0f / 960.0f;
    ExpectNear(camera->WorldToScreenPoint({0, 9.15f, 4}), {270, 960, 4});
    ExpectNear(camera->WorldToScreenPoint({-halfWidth, -9.15f, 4}), {0, 0, 4});
    ExpectNear(camera->ScreenToWorldPoint({540, 480, 2}), {halfWidth, 0, 2});
}

TEST(CameraProjection, PerspectiveEdgesFollowTheVerticalFieldOfView) {
    TestWorld world(false);
    Camera* camera = world.engine().CreateObject("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 90;  // the top edge is as high as the point is far
    ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {270, 960, 10});
    ExpectNear(camera->WorldToScreenPoint({0, -5, 5}), {270, 0, 5});
}

TEST(CameraProjection, ViewportRectAndTargetTextureSetThePixelsAndAspect) {
    TestWorld world(false);
    Camera* camera = world.engine().CreateObject("Camera")->AddComponent<Camera>();
    camera->viewportRect = {0.5f, 0, 0.5f, 1};
    EXPECT_NEAR(camera->pixelWidth(), 270, kEps);
    // The camera draws to the right half, x from 270 to 540, so its centre is 270 + 135 = 405. The
    // conversion back subtracts the offset first: (405 - 270) / 270 = 0.5.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {405, 480, 10});
    EXPECT_NEAR(camera->ScreenToViewportPoint({405, 240, 0}).x, 0.5f, kEps);

    // With a target texture the pixels are counted in the texture and no longer on the screen: 400
    // / 100 gives aspect 4 and the centre (200, 50).
    camera->targetTexture = std::make_shared<RenderTexture>(400, 100);
    camera->viewportRect = {};
    EXPECT_NEAR(camera->aspect(), 4, kEps);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {200, 50, 10});
}

TEST(CameraProjection, MainIsTheFirstEnabledTaggedCameraAndAllAreInDepthOrder) {
    TestWorld world(false);
    auto make = [&](const char* name, const char* tag, float depth) {
        GameObject* object = world.engine().CreateObject(name);
        object->SetTag(tag);
        Camera* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    };
    Camera* gallery = make("Gallery", "Untagged", -1);
    Camera* off = make("Off", "MainCamera", 0);
    Camera* main = make("Main", "MainCamera", 5);
    Camera* ui = make("Ui", "Untagged", 2);
    // Off was created before Main and carries the same tag, so main() would return it if disabled
    // cameras counted. The list leaves it out as well and sorts the rest by depth: -1, 2, 5.
    off->SetEnabled(false);

    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{gallery, ui, main}));
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

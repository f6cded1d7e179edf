/*
 * Casts rays at box colliders and checks which box is hit, where and how far away. The fixture
 * places boxes by position, turn, scale and collider size, and the tests aim either straight along
 * +z or through a camera pixel. Distances are measured to the face the ray enters, so a unit box
 * centred at z = 10 is met at 9.5. A parameterised suite varies the turn and scale of a single
 * box, while the other tests cover the order of hits and what a ray must ignore.
 */
#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/physics.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // Collider size and object scale multiply: size 1 with scale 4 is as deep as size 4 with scale
    // 1.
    BoxCollider* MakeBox(const std::string& name, const Vec3& position, const Vec3& euler = Vec3(0),
                         const Vec3& scale = Vec3(1), const Vec3& size = Vec3(1)) {
        GameObject* object = world.engine().CreateObject(name);
        object->SetTag("art");
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        object->transform().SetLocalScale(scale);
        BoxCollider* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    Camera* MakeCamera() {
        GameObject* object = world.engine().CreateObject("GalleryCamera");
        object->transform().SetPosition({0, 0, -10});
        return object->AddComponent<Camera>();
    }
    TestWorld world{false};
};

TEST_F(PhysicsTest, PointerRayHitsTheBoxInFrontAndMissesBoxesBehindOrBeside) {
    Camera* camera = MakeCamera();
    BoxCollider* front = MakeBox("Front", {0, 0, 5}, Vec3(0), Vec3(1), Vec3(2));
    MakeBox("Behind", {0, 0, -20}, Vec3(0), Vec3(1), Vec3(2));
    MakeBox("Beside", {6, 0, 5});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({270, 480}), hit));
    EXPECT_EQ(hit.collider, front);
    EXPECT_EQ(hit.gameObject, front->gameObject());
    EXPECT_TRUE(hit.gameObject->CompareTag("art"));
    // The camera is at z = -10 and the front face at z = 4, which is 14 apart. The pointer ray
    // begins on the near plane, so that much is missing from the distance.
    EXPECT_NEAR(hit.distance, 14 - camera->nearClipPlane, 1e-3);
    EXPECT_NEAR(hit.point.z, 4, 1e-3);

    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({10, 10}), hit));
}

TEST_F(PhysicsTest, NearestOfTwoBoxesComesFirst) {
    // The far box is created first, so returning hits in order of creation would fail here. The
    // near face lies at 9.5, just beyond the limit of 9 used at the end.
    BoxCollider* far = MakeBox("Far", {0, 0, 30});
    BoxCollider* near = MakeBox("Near", {0, 0, 10});
    const Ray ray({0, 0, 0}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near);
    const auto all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);
    EXPECT_NEAR(all[1].distance, 29.5, 1e-4);
    EXPECT_FALSE(Physics::Raycast(ray, 9, hit)) << "beyond the distance limit";
}

struct BoxCase {
    const char* name;
    Vec3 euler;
    Vec3 scale;
    Vec3 size;
    Vec2 rayXY;  // a ray along +z from z = 0 through this x, y
    bool hits;
    // Compared only when hits is true; the misses carry 0 as a filler.
    float distance;
};

// PhysicsTest already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class OrientedBoxTest : public PhysicsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(OrientedBoxTest, RayMeetsTheBoxAsItIsTurnedAndScaled) {
    const BoxCase& c = GetParam();
    MakeBox("Box", {0, 0, 10}, c.euler, c.scale, c.size);
    RaycastHit hit;
    const bool hits = Physics::Raycast(Ray({c.rayXY, 0}, {0, 0, 1}), hit);
    ASSERT_EQ(hits, c.hits);
    if (hits) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    }
}

// Level, the bar reaches 0.5 up, so y = 1.2 misses. Turned by 45 degrees, the point (1.2, 1.2)
// lies 1.7 along it, within its half length of 2, while (1.5, 0) is 1.06 off its axis and misses.
// The turned cube reaches forward by half its diagonal, 0.707. A depth scale of 4 moves the face
// to 10 - 2 = 8, and a width scale of 6 reaches x = 3. A zero scale leaves no volume to hit and
// must not upset the arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrientedBoxTest,
    ::testing::Values(
        // A 4 x 1 bar: off-axis points hit it only when it is turned onto them.
        BoxCase{"BarLevelMissesDiagonal", Vec3(0), Vec3(1), {4, 1, 1}, {1.2f, 1.2f}, false, 0},
        BoxCase{"BarTurnedHitsDiagonal", {0, 0, 45}, Vec3(1), {4, 1, 1}, {1.2f, 1.2f}, true, 9.5f},
        BoxCase{"BarLevelHitsSide", Vec3(0), Vec3(1), {4, 1, 1}, {1.5f, 0}, true, 9.5f},
        BoxCase{"BarTurnedMissesSide", {0, 0, 45}, Vec3(1), {4, 1, 1}, {1.5f, 0}, false, 0},
        // A unit cube turned about y meets the ray at its front edge.
        BoxCase{"CubeTurnedEdgeFirst", {0, 45, 0}, Vec3(1), Vec3(1), {0, 0}, true, 10 - 0.70711f},
        // Scale stretches the box in its own axes.
        BoxCase{"ScaledDeep", Vec3(0), {1, 1, 4}, Vec3(1), {0, 0}, true, 8},
        BoxCase{"ScaledWide", Vec3(0), {6, 1, 1}, Vec3(1), {2.9f, 0}, true, 9.5f},
        BoxCase{"FlattenedToNothing", Vec3(0), {1, 0, 1}, Vec3(1), {0, 0}, false, 0}),
    [](const auto& test) { return test.param.name; });

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreIgnored) {
    BoxCollider* hidden = MakeBox("Hidden", {0, 0, 5});
    BoxCollider* disabled = MakeBox("Disabled", {0, 0, 10});
    BoxCollider* open = MakeBox("Open", {0, 0, 15});
    // Both boxes stand nearer than Open on the same ray, so either would win if it were still
    // counted.
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, open);
}

TEST_F(PhysicsTest, ARayStartingInsideABoxDoesNotHitIt) {
    // The box spans -2 to 2, so the ray starts at its centre. It must be reported neither at
    // distance 0 nor at the face where the ray leaves, at 2.
    MakeBox("Around", {0, 0, 0}, Vec3(0), Vec3(1), Vec3(4));
    BoxCollider* ahead = MakeBox("Ahead", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, ahead);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit)) << "no direction, no hit";
}

}  // namespace

/*
 * Places boxes around one camera and checks which of them the view-volume test keeps, in
 * perspective and orthographic projection.
 */
#include "platform/scene3d/view_volume.hpp"

#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/scene3d/camera.hpp"

namespace {

using engine::Bounds;
using engine::Vec3;

// The second argument is half the edge, so Cube({3.5f, 0, 10}, 1) spans x from 2.5 to 4.5 and
// straddles the side edge at 3.25.
Bounds Cube(Vec3 centre, float half) { return {centre - Vec3(half), centre + Vec3(half)}; }

TEST(ViewVolume, BoxesOutsideAPerspectiveOrAnOrthographicViewAreOut) {
    testing_support::TestWorld world;
    engine::GameObject* object = world.engine().CreateObject("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->farClipPlane = 100;
    struct Case {
        bool orthographic;
        Bounds box;
        bool in;
        const char* what;
    };
    // The wall has its corners far out on both sides, so a test that only looked for a corner
    // inside the view would lose it.
    for (const Case& c : {
             Case{false, Cube({0, 0, 10}, 1), true, "ahead"},
             Case{false, Cube({0, 0, -10}, 1), false, "behind"},
             Case{false, Cube({-250, 0, 10}, 1), false, "far to the side"},
             Case{false, Cube({3.5f, 0, 10}, 1), true, "across the side edge (half-width 3.25 on a portrait screen)"},
             Case{false, Cube({0, 0, 150}, 1), false, "beyond the far plane"},
             Case{false, Bounds{{-300, -1, 5}, {300, 1, 6}}, true, "a wall through the view, no corner in it"},
             Case{true, Cube({0, 0, 10}, 1), true, "ahead, orthographic"},
             Case{true, Cube({9, 0, 10}, 1), false, "beside an orthographic view"},
         }) {
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 5;
        // The view matrix applies first, then the projection. Both are read again for each case
        // because the projection mode has just changed.
        EXPECT_EQ(engine::InViewVolume(camera->ProjectionMatrix() * camera->ViewMatrix(), c.box), c.in) << c.what;
    }
}

}  // namespace

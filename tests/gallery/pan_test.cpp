/*
 * Plays pointer gestures into a minimal scene, one object that carries the camera, Pan and
 * GalleryCamera, and reads back the camera's position or the log. Each gesture is a press, ten
 * small moves and a release, with a frame run after every step so that the components see it as it
 * unfolds. Panning depends on the static galleryIsOpen flag, while swipes are logged without it
 * being set.
 */
#include <gtest/gtest.h>

#include "gallery/view/choise_art.hpp"
#include "gallery/view/gallery_camera.hpp"
#include "gallery/view/pan.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/scene3d/camera.hpp"

namespace {

struct PanTest : ::testing::Test {
    PanTest() {
        engine::GameObject* object = world.engine().CreateObject("Gallery Camera");
        camera = object->AddComponent<engine::Camera>();
        camera->orthographic = true;
        pan = object->AddComponent<Pan>();
        object->AddComponent<GalleryCamera>();
        // The first frame lets the components start. The camera size and the wall bounds are read
        // right after this.
        world.RunFrames(1);
    }
    float X() const { return camera->transform().position().x; }
    void PlaceAt(float x) { camera->transform().SetPosition({x, 5, 20}); }
    // A press, a move of dx pixels over ten frames, and a release.
    void Drag(float dx, float dy = 0) {
        const engine::Vec2 from{100, 400};
        world.PointerDown(from);
        world.RunFrames(1);
        for (int i = 1; i <= 10; ++i) {
            // The cast keeps the division in floating point. As integers, i / 10 would be 0 until
            // the last step and the drag would become one jump.
            world.input().MouseMove(from + engine::Vec2(dx, dy) * (static_cast<float>(i) / 10));
            world.RunFrames(1);
        }
        world.PointerUp(from + engine::Vec2(dx, dy));
        world.RunFrames(1);
    }

    testing_support::TestWorld world;
    // The gallery flag is static and outlives a fixture. The test for the closed gallery never
    // sets it and relies on it starting out false.
    testing_support::GameStateReset reset;
    engine::Camera* camera = nullptr;
    Pan* pan = nullptr;
};

TEST_F(PanTest, HalfTheScreenMovesTheCameraTwentyUnitsWithinTheWall) {
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.15f);
    ASSERT_FALSE(Pan::BoundsXv.empty());
    EXPECT_EQ(Pan::BoundsXv.front(), engine::Vec2(-392, -165.1f));
    ChoiseArt::galleryIsOpen = true;
    const float half = camera->pixelWidth() / 2;
    struct Case {
        float from, dx, to;
    };
    // Half a screen is worth 20 units, and the wall cuts off the excess: -175 plus 20 would be
    // -155 but stops at -165.1, and -380 minus 20 would be -400 but stops at -392.
    for (const Case& c : {Case{-300, half, -280}, Case{-300, -half, -320}, Case{-175, half, -165.1f},
                          Case{-380, -half, -392}}) {
        PlaceAt(c.from);
        Drag(c.dx);
        EXPECT_NEAR(X(), c.to, 1e-3f) << "from " << c.from << " by " << c.dx;
        EXPECT_FLOAT_EQ(camera->transform().position().y, 5);
        EXPECT_FLOAT_EQ(camera->transform().position().z, 20);
    }
}

TEST_F(PanTest, NothingPansWhileTheGalleryIsClosed) {
    PlaceAt(-300);
    Drag(camera->pixelWidth() / 2);
    EXPECT_FLOAT_EQ(X(), -300);
}

TEST_F(PanTest, EachSwipeIsLoggedByItsDirection) {
    struct Case {
        engine::Vec2 move;
        const char* line;
    };
    for (const Case& c : {Case{{0, 80}, "up swipe"}, Case{{0, -80}, "down swipe"}, Case{{-80, 10}, "left swipe"},
                          Case{{80, -10}, "right swipe"}}) {
        Drag(c.move.x, c.move.y);
        EXPECT_TRUE(world.LogContains(c.line)) << c.line;
    }
    // Earlier swipes remain in the log, so the diagonal one is checked by the number of lines
    // staying the same.
    const auto before = world.logs().size();
    Drag(60, 60);
    EXPECT_EQ(world.logs().size(), before) << "a diagonal swipe has no direction";
}

}  // namespace

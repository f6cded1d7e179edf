/*
 * Plays synthetic touches, mouse moves and wheel steps to a headless turntable, then reads its
 * angle, local rotation or scale. The fixture gives each test a fresh PictureWorld, whose
 * turntable object also carries the spin or zoom component when a test adds one. Input is put into
 * the world first and a frame is run afterwards, so a gesture has to alternate the two. The spin
 * and gallery tests also set static flags that belong to the game, not to the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gallery/art_rotator.hpp"
#include "gallery/view/choise_art.hpp"
#include "gallery/picture_fixture.hpp"
#include "gallery/pinch_zoom.hpp"
#include "game/ui_controller.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

using gallery_testing::PictureWorld;

namespace {

// Both points share x = 270, so height alone decides what lies under the finger: y = 100 is inside
// the 300-pixel bottom panel, y = 700 is well above it.
constexpr engine::Vec2 kOverPicture{270, 700};
constexpr engine::Vec2 kOverPanel{270, 100};

class TurntableTest : public ::testing::Test {
protected:
    TurntableTest() { screen.world.RunFrames(1); }

    // A finger moves dx pixels to the right over one frame per step of 10 pixels.
    void Drag(engine::Vec2 from, float dx) {
        auto& input = screen.world.input();
        input.TouchBegin(0, from);
        screen.world.RunFrames(1);
        const float step = dx > 0 ? 10.0f : -10.0f;
        // For dx = -30 the moves end at -10, -20 and -30. A dx that is not a multiple of 10 would
        // overshoot before the release: 25 moves to 30 and lets go at 25.
        for (float moved = 0; std::abs(moved) < std::abs(dx); moved += step) {
            input.TouchMove(0, from + engine::Vec2(moved + step, 0));
            screen.world.RunFrames(1);
        }
        input.TouchEnd(0, from + engine::Vec2(dx, 0));
        screen.world.RunFrames(1);
    }

    // The lower 300 pixels of the screen are a UI panel.
    void AddBottomPanel() {
        engine::GameObject* canvas = screen.world.engine().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* panel = screen.world.engine().CreateObject("Panel", canvas);
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // Anchored across the bottom edge with the pivot on it, the panel takes the full width and
        // grows 300 upwards.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({0, 300});
        panel->AddComponent<engine::Image>();
    }

    float Angle() const { return screen.turntable->GestureDeltaYRotation; }

    PictureWorld screen;
};

TEST_F(TurntableTest, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, expected;
    };
    // One turn at most is added or removed before clamping: -400 becomes -40, while 725 becomes
    // 365 and clamps to 60. A second wrap would have given 5.
    for (const Case& c : {Case{-400, -40}, Case{370, 10}, Case{100, 60}, Case{-75, -60}, Case{725, 60}, Case{20, 20}}) {
        EXPECT_FLOAT_EQ(LimRotate::ClampAngle(c.angle, -60, 60), c.expected) << c.angle;
    }
}

TEST_F(TurntableTest, ADragTurnsADegreePerPixelAboutTheLocalZAxisWithinSixtyDegrees) {
    const engine::Quat rest = glm::angleAxis(glm::radians(-90.0f), engine::Vec3(1, 0, 0));
    // The tilted rest pose is set while the object is inactive, so it is already in place when the
    // turntable is switched on; the expected rotation is built on it.
    screen.turntable->gameObject()->SetActive(false);
    screen.turntable->transform().SetLocalRotation(rest);
    screen.turntable->gameObject()->SetActive(true);

    Drag(kOverPicture, 100);
    EXPECT_FLOAT_EQ(Angle(), 60);
    // Travel past the limit is not remembered: from 60, 30 pixels back give 30. A kept total of
    // 100 would give 70 and still show 60.
    Drag(kOverPicture, -30);
    EXPECT_FLOAT_EQ(Angle(), 30);
    const engine::Quat expected = rest * glm::angleAxis(glm::radians(30.0f), engine::Vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(screen.turntable->transform().localRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(screen.turntable->GestureDeltaXRotation, 0);
}

TEST_F(TurntableTest, TwoFingersTheUiAndTheOpenGalleryLeaveTheTurntableAlone) {
    AddBottomPanel();
    Drag(kOverPanel, 40);
    EXPECT_FLOAT_EQ(Angle(), 0) << "over the UI";

    ChoiseArt::galleryIsOpen = true;
    Drag(kOverPicture, 40);
    EXPECT_FLOAT_EQ(Angle(), 0) << "gallery open";
    // Closed again before the next part, or the open gallery alone would hold the turntable still
    // and hide a failure with two fingers.
    ChoiseArt::galleryIsOpen = false;

    auto& input = screen.world.input();
    input.TouchBegin(0, kOverPicture);
    input.TouchBegin(1, kOverPicture + engine::Vec2(0, 50));
    screen.world.RunFrames(1);
    input.TouchMove(0, kOverPicture + engine::Vec2(40, 0));
    input.TouchMove(1, kOverPicture + engine::Vec2(40, 50));
    screen.world.RunFrames(1);
    EXPECT_FLOAT_EQ(Angle(), 0) << "two fingers";
}

TEST_F(TurntableTest, AMouseDragTurnsItWhereThereAreNoTouches) {
    screen.world.PointerDown(kOverPicture);
    screen.world.RunFrames(1);
    // The 10 pixels of vertical movement must add nothing to the angle.
    screen.world.input().MouseMove(kOverPicture + engine::Vec2(25, 10));
    screen.world.RunFrames(1);
    screen.world.PointerUp(kOverPicture + engine::Vec2(25, 10));
    screen.world.RunFrames(1);
    EXPECT_FLOAT_EQ(Angle(), 25);
}

TEST_F(TurntableTest, TheIdleSpinTurnsOnlyWhileThePictureMaySpin) {
    auto* spin = screen.turntable->gameObject()->AddComponent<ArtRotator>();
    spin->_direction = {0, 0, 1};
    spin->_speed = 0.5f;
    UiController::animationCompletedPlayed = false;
    screen.world.Advance(0.5);
    EXPECT_NEAR(screen.turntable->transform().localEulerAngles().z, 0, 1e-3f);

    UiController::animationCompletedPlayed = true;
    const double start = screen.world.engine().time().fixedTime;
    screen.world.Advance(0.4);
    // The number of fixed steps in 0.4 seconds may differ from 20 by rounding, so it is measured
    // from the fixed clock. Twenty steps of half a degree make 10 degrees.
    const auto steps = static_cast<float>((screen.world.engine().time().fixedTime - start) / 0.02);
    EXPECT_NEAR(screen.turntable->transform().localEulerAngles().z, steps * 0.5f, 1e-2f);
}

TEST_F(TurntableTest, PinchAndWheelZoomWithinTheLimits) {
    auto* zoom = screen.turntable->gameObject()->AddComponent<gallery::PinchZoom>();
    auto& input = screen.world.input();
    input.TouchBegin(0, {200, 600});
    input.TouchBegin(1, {300, 600});
    screen.world.RunFrames(1);
    // The fingers go from 100 to 150 pixels apart, hence 1.5. The next move makes it 400, four
    // times the start, which the limit cuts down.
    input.TouchMove(1, {350, 600});
    screen.world.RunFrames(1);
    EXPECT_NEAR(screen.turntable->transform().localScale().x, 1.5f, 1e-5f);
    input.TouchMove(1, {600, 600});
    screen.world.RunFrames(1);
    EXPECT_FLOAT_EQ(screen.turntable->transform().localScale().x, zoom->maxScale);
    input.TouchEnd(0, {200, 600});
    input.TouchEnd(1, {600, 600});
    screen.world.RunFrames(1);

    input.MouseMove(kOverPicture);
    input.Scroll(-2);
    screen.world.RunFrames(1);
    // Two wheel steps down divide the scale by 1.1 twice, which is 1.21. Starting from the limit
    // leaves room to shrink.
    EXPECT_NEAR(screen.turntable->transform().localScale().x, zoom->maxScale / 1.21f, 1e-4f);
}

TEST_F(TurntableTest, TheZoomKeepsThePictureWithinItsArea) {
    auto* zoom = screen.turntable->gameObject()->AddComponent<gallery::PinchZoom>();
    const engine::Vec2 area = zoom->area;
    struct Case {
        const char* picture;
        engine::Vec2 board;
        float maxScale;
    };
    // The limit is the smallest of the usual maximum, area width over board width and area height
    // over board height. The wide board does not fit even at scale 1.
    const Case cases[] = {
        {"small: the usual limit", {0.8f, 0.8f}, gallery::PinchZoom::kMaxScale},
        {"tall: its height", {1.5f, 2.14f}, area.y / 2.14f},
        {"wide: its width, below 1", {3.37f, 2.14f}, area.x / 3.37f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Each case starts at 1, not at the scale the last one reached. For the wide board that is
        // already too large, so FitContent itself must shrink it.
        screen.turntable->transform().SetLocalScale(engine::Vec3(1));
        zoom->FitContent(c.board);
        EXPECT_FLOAT_EQ(zoom->maxScale, c.maxScale);
        EXPECT_LE(screen.turntable->transform().localScale().x, c.maxScale) << "brought inside at once";
        screen.world.input().MouseMove(kOverPicture);
        // Thirty steps of 1.1 multiply the scale by about 17, far enough to run into the limit.
        screen.world.input().Scroll(30);
        screen.world.RunFrames(1);
        const float scale = screen.turntable->transform().localScale().x;
        EXPECT_FLOAT_EQ(scale, c.maxScale);
        EXPECT_LE(c.board.x * scale, area.x + 1e-5f);
        EXPECT_LE(c.board.y * scale, area.y + 1e-5f);
    }
}

}  // namespace

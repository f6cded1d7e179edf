/*
 * Runs tweens against live objects in a test world and checks the values they leave on transforms,
 * graphics and rects, and when they die. The shared fixture installs the tween system and sets
 * quarter-second frames; a test then starts a tween, steps frames and reads the target back.
 * Expected values are worked out from the number of frames run, so a change of frame time or
 * duration changes them too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/test_world.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Adds nothing of its own to Graphic; it gives the tests a component with a colour to tween.
class Swatch : public Behaviour<Swatch, Graphic> {};

// The angle of the rotation from a to b. A quaternion and its negative are the same rotation, so
// abs drops the sign of the dot product, and min keeps a rounded value just above 1 from turning
// acos into NaN. Two rotations 10 degrees apart have a dot of cos 5°, which doubling brings back
// to 10.
float DegreesBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

struct TweenTargets : ::testing::Test {
    TweenTargets() {
        InstallTweens(world.engine());
        world.frameTime = 0.25f;
    }
    // Must stay first: the initialisers of object and transform use it, and they run before the
    // constructor body.
    TestWorld world;
    GameObject* object = world.engine().CreateObject("Target");
    Transform& transform = object->transform();
};

TEST_F(TweenTargets, RotationTakesTheShortestWay) {
    transform.SetLocalEulerAngles({0, 350, 0});
    // The short way from 350 to 10 is 20 degrees up through 0, so a frame adds 5: 355, then 0
    // after two, then 10 after four.
    tween::LocalRotate(transform, Vec3(0, 10, 0), 1).SetEase(Ease::Linear);
    world.RunFrames(1);
    EXPECT_LT(DegreesBetween(transform.localRotation(), QuatFromEuler({0, 355, 0})), 0.01f);
    world.RunFrames(1);
    EXPECT_LT(DegreesBetween(transform.localRotation(), Quat(1, 0, 0, 0)), 0.01f) << "through 0";
    world.RunFrames(2);
    EXPECT_LT(DegreesBetween(transform.localRotation(), QuatFromEuler({0, 10, 0})), 0.01f);
}

TEST_F(TweenTargets, RotationBeyond360MovesTheAnglesThemselves) {
    transform.SetEulerAngles({0, 350, 0});
    // Here the numbers themselves are tweened, from 350 down to 10, so half way is 350 - 170 =
    // 180.
    tween::Rotate(transform, Vec3(0, 10, 0), 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    world.RunFrames(2);
    EXPECT_LT(DegreesBetween(transform.rotation(), QuatFromEuler({0, 180, 0})), 0.01f) << "the long way round";
}

TEST_F(TweenTargets, PunchSwingsBothWaysAndReturnsToTheStart) {
    // Fine steps, so that a frame lands near the peak of a swing; the 0.4 s punch spans about 40
    // of them.
    world.frameTime = 0.01f;
    transform.SetLocalScale(Vec3(1));
    tween::PunchScale(transform, Vec3(0.2f), 0.4f, 10, 1);
    float highest = 1, lowest = 1;
    for (int frame = 0; frame < 40; ++frame) {
        world.RunFrames(1);
        highest = std::max(highest, transform.localScale().x);
        lowest = std::min(lowest, transform.localScale().x);
    }
    EXPECT_NEAR(highest, 1.2f, 0.01f);
    EXPECT_LT(lowest, 0.9f) << "with full elasticity it swings back past the start";
    // Forty steps of 0.01f may add up to a little under 0.4, so one more makes sure the punch has
    // ended before the exact comparison.
    world.RunFrames(1);
    EXPECT_EQ(transform.localScale(), Vec3(1));

    tween::PunchPosition(transform, Vec3(0, 5, 0), 0.4f, 10, 0);
    for (int frame = 0; frame < 41; ++frame) {
        world.RunFrames(1);
        EXPECT_GE(transform.localPosition().y, 0) << "without elasticity it never swings back";
    }
    EXPECT_EQ(transform.localPosition(), Vec3(0));
}

TEST_F(TweenTargets, TweenDiesSilentlyWithItsObject) {
    bool completed = false;
    Tween t = tween::LocalMove(transform, {5, 0, 0}, 1).OnComplete([&] { completed = true; });
    world.RunFrames(1);
    world.engine().Destroy(object);
    // Two seconds, well past the tween's end, so a surviving tween would have completed by now.
    world.RunFrames(8);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTargets, TweenDiesWithItsComponentAndLinkedValueTweensWithTheirObject) {
    auto* swatch = object->AddComponent<Swatch>();
    GameObject* other = world.engine().CreateObject("Other");
    Tween fade = tween::Fade(*swatch, 0, 1);
    Tween linked = tween::Value(0, 1, 1, [](float) {}).SetLink(*other);
    world.RunFrames(1);
    // The component goes while its object lives on. The value tween has no target, so SetLink is
    // what ties it to other.
    world.engine().Destroy(swatch);
    world.engine().Destroy(other);
    world.RunFrames(1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenTargets, TweenOnAnInactiveObjectKeepsRunning) {
    tween::Scale(transform, 2.0f, 0.5f);
    object->SetActive(false);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(transform.localScale().y, 2);
}

TEST_F(TweenTargets, KillByObjectStopsTweensOnItsTransformAndComponents) {
    auto* swatch = object->AddComponent<Swatch>();
    auto* rect = object->AddComponent<RectTransform>();
    GameObject* other = world.engine().CreateObject("Other");
    tween::Color(*swatch, Color{0, 0, 0, 0}, 1);
    tween::SizeDelta(*rect, {300, 50}, 1);
    tween::AnchorPosX(*rect, 40, 1);
    Tween elsewhere = tween::ScaleY(other->transform(), 0, 1);
    world.RunFrames(1);
    // Three counts tweens, not targets: one on the swatch and two on the rect. Passing true moves
    // them to their end values first, which the next lines read.
    EXPECT_EQ(tween::Kill(*object, true), 3);
    EXPECT_EQ(swatch->color(), (Color{0, 0, 0, 0}));
    EXPECT_EQ(rect->sizeDelta(), Vec2(300, 50));
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 40);
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(Tweens().activeCount(), 1u);
}

TEST_F(TweenTargets, WorldMoveFollowsAChangeOfParent) {
    GameObject* parent = world.engine().CreateObject("Parent");
    parent->transform().SetPosition({100, 0, 0});
    tween::Move(transform, {10, 10, 0}, 1).SetEase(Ease::Linear);
    world.RunFrames(2);
    // The parent stands at x = 100, so a tween that went on writing local positions would end at x
    // = 110.
    object->SetParent(parent, true);
    world.RunFrames(2);
    EXPECT_NEAR(glm::distance(transform.position(), Vec3(10, 10, 0)), 0, 1e-4);
}

}  // namespace

/*
 * Steps tweens frame by frame and compares the values with numbers worked out for exact times,
 * through easing, delays, loops, time scale, pausing and killing. Track starts a value tween that
 * writes into the fixture's value field, which a test reads after running frames; other tests
 * tween the object's transform. Callbacks fill local flags and lists, which show how often and in
 * what order they run. A 1 s tween takes four frames to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "harness/test_world.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tweens.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Quarter-second frames land exactly on the times the cases name.
struct TweenTiming : ::testing::Test {
    TweenTiming() {
        InstallTweens(world.engine());
        world.frameTime = 0.25f;
    }
    TestWorld world;
    GameObject* object = world.engine().CreateObject("Target");
    // Minus one lies outside the ranges tweened through Track, so a tween that never wrote would
    // show up.
    float value = -1;
    Tween Track(float from, float to, float duration) {
        return tween::Value(from, to, duration, [this](float v) { value = v; });
    }
};

struct EaseCase {
    Ease ease;
    int frames;  // of 0.25 s, on a 1 s tween from 0 to 100
    float expected;
};

TEST_F(TweenTiming, EasedValuesAtKnownTimes) {
    const float pi = 3.14159265f;
    // With t as the share of the second gone by, InQuad is t², 0.0625 at a quarter, and OutQuad is
    // 1 - (1 - t)², 0.4375. InOutQuad is 2t² up to the half, so 0.125 at a quarter, and mirrored
    // after it, 0.875 at three quarters. OutBack and OutElastic overshoot, so at half time they
    // stand above 100.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 1, 25},
        {Ease::InQuad, 1, 6.25f},
        {Ease::OutQuad, 1, 43.75f},
        {Ease::InOutQuad, 1, 12.5f},
        {Ease::InOutQuad, 3, 87.5f},
        {Ease::InSine, 2, 100 * (1 - std::cos(pi / 4))},
        {Ease::OutSine, 2, 100 * std::sin(pi / 4)},
        {Ease::InOutSine, 1, 50 * (1 - std::cos(pi / 4))},
        {Ease::InCubic, 2, 12.5f},
        {Ease::OutCubic, 2, 87.5f},
        {Ease::OutBack, 2, 108.76975f},
        {Ease::OutElastic, 2, 101.5625f},
        {Ease::OutBounce, 2, 76.5625f},
        {Ease::OutQuad, 4, 100},
    };
    for (const auto& c : cases) {
        Tween t = Track(0, 100, 1).SetEase(c.ease);
        world.RunFrames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3)
            << "ease " << static_cast<int>(c.ease) << " after " << c.frames << " frames";
        // The world is shared by the cases, so a tween left running would go on writing value
        // during the next one.
        t.Kill();
    }
}

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndTheStartIsTakenAfterTheDelay) {
    Tween t = tween::Scale(object->transform(), 3.0f, 1).SetDelay(0.5f);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1) << "nothing moves during the delay";
    EXPECT_TRUE(t.IsActive());
    // Written while the delay still runs, so the tween has to start from 2 rather than from the 1
    // it was created at.
    object->transform().SetLocalScale(Vec3(2));
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2);
    // Half of the 1 s tween: OutQuad gives 0.75 there, and 2 + 0.75 * (3 - 2) = 2.75. A start
    // taken at creation would give 2.5.
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 2.75f) << "OutQuad halfway from the value at the start";
}

TEST_F(TweenTiming, SnappingRoundsEveryValue) {
    std::vector<float> seen;
    // The raw values are -25.25, -50.5, -75.75 and -101. The half pins the rounding down: -50.5
    // goes away from zero, to -51.
    tween::Value(0, -101, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear).SetSnapping();
    world.RunFrames(4);
    EXPECT_EQ(seen, (std::vector<float>{-25, -51, -76, -101}));
}

// Frames are 0.25 s on a 1 s tween from 0 to 10, so four make a cycle. One way of a yoyo counts as
// a whole loop.
struct LoopCase {
    LoopType type;
    int loops;
    int frames;
    float expected;
};

TEST_F(TweenTiming, LoopsOverSeveralCycles) {
    // Yoyo at 15 frames is three cycles and three frames; the fourth cycle runs down, so 10 - 7.5
    // = 2.5. An even count of yoyo loops ends at 0, an odd one at 10. Incremental starts a cycle
    // where the last one ended: 5 frames give 10 + 2.5.
    const std::vector<LoopCase> cases = {
        {LoopType::Yoyo, 4, 2, 5},     {LoopType::Yoyo, 4, 5, 7.5f},  {LoopType::Yoyo, 4, 6, 5},
        {LoopType::Yoyo, 4, 9, 2.5f},  {LoopType::Yoyo, 4, 15, 2.5f}, {LoopType::Yoyo, 4, 16, 0},
        {LoopType::Yoyo, 3, 12, 10},   {LoopType::Restart, 2, 5, 2.5f}, {LoopType::Restart, 2, 8, 10},
        {LoopType::Incremental, 3, 5, 12.5f}, {LoopType::Incremental, 3, 12, 30},
    };
    for (const auto& c : cases) {
        bool completed = false;
        Tween t = Track(0, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { completed = true; });
        world.RunFrames(c.frames);
        const std::string label =
            "type " + std::to_string(static_cast<int>(c.type)) + ", " + std::to_string(c.frames) + " frames";
        EXPECT_NEAR(value, c.expected, 1e-4) << label;
        EXPECT_EQ(completed, c.frames >= c.loops * 4) << label;
        // An unfinished tween still refers to this turn's completed flag, which is gone in the
        // next turn.
        t.Kill();
    }
}

TEST_F(TweenTiming, EndlessYoyoKeepsGoingAndCannotBeCompleted) {
    bool completed = false;
    Tween t = Track(1, 2, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    // 100 s are 200 cycles of 0.5 s, an even number, so the last quarter second is half of a
    // rising one: 1.5.
    world.Advance(100.25);
    EXPECT_NEAR(value, 1.5f, 1e-4);
    world.RunFrames(1);
    EXPECT_NEAR(value, 2, 1e-4) << "at the top";
    world.RunFrames(1);
    EXPECT_NEAR(value, 1.5f, 1e-4) << "on the way down";
    // With endless loops there is no final value to jump to, so this has no effect; Kill is what
    // ends the tween.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, CompletionFollowsTheFinalValueAndMayChainOnTheSameTarget) {
    Transform& transform = object->transform();
    std::vector<std::string> calls;
    tween::Scale(transform, 1.2f, 0.5f)
        .OnUpdate([&] { calls.push_back("update " + std::to_string(transform.localScale().x)); })
        .OnComplete([&] {
            calls.push_back("complete " + std::to_string(transform.localScale().x));
            tween::Scale(transform, 1.0f, 0.5f).OnComplete([&] { calls.push_back("back"); });
        });
    // Both frames add an update, and the second then adds the completion, three entries in all.
    // The chained tween has no OnUpdate, so it adds just "back".
    world.RunFrames(2);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], "update 1.200000");
    EXPECT_EQ(calls[2], "complete 1.200000");
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(transform.localScale().x, 1);
    EXPECT_EQ(calls.back(), "back");
    world.RunFrames(4);
    EXPECT_EQ(calls.size(), 4u) << "each callback runs once";
    EXPECT_EQ(Tweens().activeCount(), 0u);
}

TEST_F(TweenTiming, UnscaledTweenRunsWhileTimeIsStopped) {
    float scaled = 0;
    tween::Value(0, 10, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so it reaches 5 in two frames while the
    // other stays at 0.
    Track(0, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    world.engine().SetTimeScale(0);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(scaled, 0);
}

TEST_F(TweenTiming, RelativeAndFromTweens) {
    Transform& transform = object->transform();
    transform.SetLocalPosition({1, 2, 3});
    // The end is the start plus the given offset: (1, 2, 3) + (10, 0, 0).
    tween::LocalMove(transform, {10, 0, 0}, 1).SetRelative().SetEase(Ease::Linear);
    world.RunFrames(4);
    EXPECT_EQ(transform.localPosition(), Vec3(11, 2, 3));

    // The given 50 becomes the start and the current 2 the end, so half way is (50 + 2) / 2 = 26.
    tween::LocalMoveY(transform, 50, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(transform.localPosition().y, 50) << "From jumps to the given value at once";
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(transform.localPosition().y, 26);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(transform.localPosition().y, 2);
}

TEST_F(TweenTiming, PausedTweenHoldsAndKillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    Tween t = Track(0, 10, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    world.RunFrames(1);
    t.Pause();
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Passing true writes the end value and runs OnComplete before the tween dies, even though it
    // is paused at 2.5.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
    t.Play().SetEase(Ease::InQuad).Complete();  // a dead handle does nothing
}

}  // namespace

/*
 * Checks clips on their own first, by wrapping a time and sampling a curve, and then the Animation
 * component that plays them on objects. The component tests step a fixed frame time and compare
 * the pose with a value worked out by hand. Refused keys and unknown names are judged by the
 * number of warnings logged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "harness/test_world.hpp"
#include "platform/anim/animated_property.hpp"
#include "platform/anim/animation.hpp"
#include "platform/ui/graphic.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Adds nothing to Graphic; it gives the "alpha" curve a colour to change.
class Swatch : public Behaviour<Swatch, Graphic> {};

// Moves x from 0 to 10 and back to 4 over two seconds.
std::shared_ptr<AnimationClip> Stroke(WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>("Stroke", mode);
    clip->AddPositionKey(0, {0, 0, 0});
    // The key at 2 s is added before the one at 1 s, so the samples come out right only if keys
    // are ordered by time.
    clip->AddPositionKey(2, {4, 0, 0});
    clip->AddPositionKey(1, {10, 0, 0});
    return clip;
}

// Frames last 0.25 s, a value floats hold exactly, so four frames make one second without rounding
// drift. The tool is created from world and must stay declared after it.
struct AnimationFixture : ::testing::Test {
    AnimationFixture() {
        InstallAnimation(world.engine());
        world.frameTime = 0.25f;
    }
    TestWorld world;
    GameObject* tool = world.engine().CreateObject("Brush");
    float x() const { return tool->transform().localPosition().x; }
};

struct WrapCase {
    WrapMode mode;
    float time;
    float expected;
};

TEST(AnimationClipTest, SamplesKeysAndWrapsTime) {
    // Loop turns 2.5 s into 0.5 s, halfway from 0 to 10, which is 5. PingPong runs backwards after
    // 2 s, so 2.5 s becomes 1.5 s, halfway from 10 to 4, which is 7. Once and ClampForever hold
    // the last key at 9 s.
    const std::vector<WrapCase> cases = {
        {WrapMode::Once, 0.5f, 5},       {WrapMode::Once, 1.5f, 7},     {WrapMode::Once, 9, 4},
        {WrapMode::Loop, 2.5f, 5},       {WrapMode::PingPong, 2.5f, 7}, {WrapMode::PingPong, 3.5f, 5},
        {WrapMode::ClampForever, 9, 4},
    };
    for (const auto& c : cases) {
        auto clip = Stroke(c.mode);
        // The curve is sampled at clip time, so the running time has to be wrapped first.
        const float clipTime = clip->WrapTime(c.time);
        EXPECT_NEAR(clip->transformCurves()[0].position.Evaluate(clipTime).x, c.expected, 1e-4)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
    EXPECT_FLOAT_EQ(Stroke(WrapMode::Once)->length(), 2);
}

TEST(AnimationClipTest, KeysAtBadTimesAreRefused) {
    TestWorld world;
    AnimationClip clip("Broken");
    clip.AddScaleKey(-1, Vec3(2));
    clip.AddScaleKey(std::nanf(""), Vec3(2));
    // A refused key must not leave an empty curve behind.
    EXPECT_TRUE(clip.transformCurves().empty());
    EXPECT_EQ(world.CountLogs(LogLevel::Warning), 2);
}

TEST_F(AnimationFixture, OnceClipPosesItsEndAndStops) {
    auto* animation = tool->AddComponent<Animation>();
    animation->clip = Stroke(WrapMode::Once);
    ASSERT_TRUE(animation->Play());
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(x(), 5);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("Stroke"));
    // Eight frames in all make 2 s, exactly the clip's length: the end pose is applied and playing
    // stops in the same frame.
    world.RunFrames(6);
    EXPECT_FLOAT_EQ(x(), 4);
    EXPECT_FALSE(animation->isPlaying());
    tool->transform().SetLocalPosition({-1, 0, 0});
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(x(), -1) << "a stopped clip no longer poses";
}

TEST_F(AnimationFixture, LoopClipWrapsAndRewindRestarts) {
    auto* animation = tool->AddComponent<Animation>();
    animation->AddClip(Stroke(WrapMode::Loop), "Loop");
    ASSERT_TRUE(animation->Play("Loop"));
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(x(), 5) << "2.5 s is 0.5 s into the second run";
    EXPECT_TRUE(animation->isPlaying());
    animation->Rewind();
    // One frame after the rewind is 0.25 s, a quarter of the way to 10.
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying("Loop"));
}

TEST_F(AnimationFixture, PlaysAutomaticallyWhenEnabledAndAnimatesChildrenAndProperties) {
    GameObject* tip = world.engine().CreateObject("Tip", tool);
    auto* swatch = tip->AddComponent<Swatch>();
    auto clip = std::make_shared<AnimationClip>("Dip");
    clip->AddScaleKey(0, Vec3(1), "Tip");
    clip->AddScaleKey(1, Vec3(3), "Tip");
    clip->AddFloatKey("alpha", 0, 1, "Tip");
    clip->AddFloatKey("alpha", 1, 0, "Tip");
    // The object stays inactive until the clip is set, so activation finds a clip to play.
    tool->SetActive(false);
    auto* animation = tool->AddComponent<Animation>();
    animation->clip = clip;
    tool->SetActive(true);
    world.RunFrames(2);
    // Two frames are half of the one-second clip: scale is midway between 1 and 3, alpha midway
    // between 1 and 0.
    EXPECT_FLOAT_EQ(tip->transform().localScale().z, 2);
    EXPECT_FLOAT_EQ(swatch->color().a, 0.5f);
    EXPECT_FLOAT_EQ(x(), 0) << "the clip leaves what it has no curve for";
}

TEST_F(AnimationFixture, CustomFloatPropertyAndMissingNamesAreReportedOnce) {
    float fill = 0;
    // The setter holds a reference to the local fill, so it is unregistered at the end of the
    // test, before fill goes away.
    RegisterAnimatedFloat("testFill", [&](GameObject&, float v) { fill = v; });
    auto clip = std::make_shared<AnimationClip>("Fill", WrapMode::ClampForever);
    clip->AddFloatKey("testFill", 0, 0);
    clip->AddFloatKey("testFill", 1, 1);
    clip->AddFloatKey("noSuchProperty", 0, 1);
    clip->AddPositionKey(0, Vec3(1), "Missing/Child");
    auto* animation = tool->AddComponent<Animation>();
    animation->AddClip(clip);
    animation->Play("Fill");
    animation->Play("Unknown");
    animation->Play("Unknown");
    world.RunFrames(8);
    EXPECT_FLOAT_EQ(fill, 1);
    EXPECT_TRUE(animation->isPlaying()) << "ClampForever goes on playing";
    EXPECT_TRUE(world.LogContains("no animated property \"noSuchProperty\""));
    EXPECT_TRUE(world.LogContains("no object \"Missing/Child\""));
    EXPECT_TRUE(world.LogContains("no clip \"Unknown\""));
    // One warning each for the property, the object and the clip, although "Unknown" was played
    // twice and the other two were met over eight frames.
    EXPECT_EQ(world.CountLogs(LogLevel::Warning), 3);
    RegisterAnimatedFloat("testFill", nullptr);
}

TEST_F(AnimationFixture, CopiesAnimateTheirOwnChildren) {
    GameObject* original = world.engine().CreateTemplate("Pencil");
    world.engine().CreateObject("Tip", original);
    auto clip = std::make_shared<AnimationClip>("Wiggle", WrapMode::Loop);
    clip->AddPositionKey(0, Vec3(0), "Tip");
    clip->AddPositionKey(1, Vec3(0, 8, 0), "Tip");
    original->AddComponent<Animation>()->clip = clip;
    GameObject* first = world.engine().Instantiate(original);
    GameObject* second = world.engine().Instantiate(original);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(first->FindChild("Tip")->transform().localPosition().y, 4);
    EXPECT_FLOAT_EQ(second->FindChild("Tip")->transform().localPosition().y, 4);
    // The template is not live, so its own tip stays put while each copy moves the child found
    // under itself.
    EXPECT_FLOAT_EQ(original->FindChild("Tip")->transform().localPosition().y, 0);
}

}  // namespace

/*
 * Drives one small state machine with triggers, direct jumps and a speed factor, and reads back
 * the current state, its progress and the pose. Most tests share a controller built by
 * VisitorController and a frame time of 0.25 s, so expected values follow from counting frames.
 * Changes made between frames take effect when the next one runs, except for Play and Rebind,
 * which act at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "harness/test_world.hpp"
#include "platform/anim/animator.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A clip moving x from 0 to 10 over its length.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddPositionKey(0, Vec3(0));
    clip->AddPositionKey(length, Vec3(10, 0, 0));
    return clip;
}

// The visitor's set-up: walking by default, a pose per trigger, back to walking when a pose has played.
std::shared_ptr<AnimatorController> VisitorController() {
    auto controller = std::make_shared<AnimatorController>("Visitor");
    // The first state added becomes the default, as no default is set explicitly.
    controller->AddState({"Walk", Slide("Walk", 1)});
    controller->AddState({"Idle_0", Slide("Idle_0", 2)});
    controller->AddState({"Like", Slide("Like", 1), false});
    controller->AddTransition({AnimatorController::kAnyState, "Walk", "Walk"});
    controller->AddTransition({AnimatorController::kAnyState, "Idle_0", "Idle_0"});
    // Like can be entered by trigger from Walk only, which the test of waiting triggers depends
    // on.
    controller->AddTransition({"Walk", "Like", "Like"});
    controller->AddTransition({"Like", "", "Walk"});
    controller->AddState({"Still"});
    // No transition uses this trigger; declaring it lets it be set without a warning.
    controller->AddTrigger("Photo");
    return controller;
}

// Members are built in declaration order: the visitor needs the world, and the animator needs the
// visitor.
struct AnimatorFixture : ::testing::Test {
    AnimatorFixture() {
        InstallAnimation(world.engine());
        world.frameTime = 0.25f;
    }
    TestWorld world;
    GameObject* visitor = world.engine().CreateObject("Visitor");
    Animator* animator = visitor->AddComponent<Animator>(VisitorController());
    float x() const { return visitor->transform().localPosition().x; }
};

TEST_F(AnimatorFixture, StartsInTheDefaultStateAndLoopsIt) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Walk");
    world.RunFrames(5);
    EXPECT_TRUE(animator->IsInState("Walk"));
    // Progress goes on counting past 1 in a looping state: 1.25 s of a 1 s clip is 1.25, while the
    // pose is taken at 0.25 and gives 2.5.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
}

TEST_F(AnimatorFixture, TriggerChangesStateAndExitTimeLeadsBack) {
    world.RunFrames(1);
    animator->SetTrigger("Like");
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Like"));
    EXPECT_FALSE(animator->GetTrigger("Like")) << "the transition takes the trigger";
    EXPECT_FLOAT_EQ(x(), 0) << "a new state starts at its beginning";
    // The frame that took the trigger left Like at time 0, so three more frames reach 0.75 and the
    // fourth completes the pose.
    world.RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Like"));
    EXPECT_FLOAT_EQ(x(), 7.5f);
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Walk")) << "back once the pose has played";
}

TEST_F(AnimatorFixture, TriggerWaitsForAStateThatCanTakeItUnlessReset) {
    animator->Play("Idle_0");
    animator->SetTrigger("Like");
    world.RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle_0")) << "no way from Idle_0 to Like";
    // Walk can be reached from any state, and from there the waiting Like trigger has a route.
    animator->SetTrigger("Walk");
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    world.RunFrames(1);
    EXPECT_TRUE(animator->IsInState("Like")) << "the trigger set earlier was kept";

    animator->Play("Idle_0");
    animator->SetTrigger("Like");
    animator->ResetTrigger("Like");
    animator->SetTrigger("Walk");
    world.RunFrames(2);
    // Two frames would have been enough to reach Like, as above, had its trigger not been reset.
    EXPECT_TRUE(animator->IsInState("Walk"));
}

TEST_F(AnimatorFixture, SettingTheTriggerOfTheCurrentStateEveryFrameDoesNotRestartIt) {
    for (int frame = 0; frame < 3; ++frame) {
        animator->ResetTrigger("Idle_0");
        animator->SetTrigger("Walk");
        world.RunFrames(1);
    }
    // Walk has a route from any state, itself included, yet three frames add up to 0.75 because
    // the running state is not entered again.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);
}

TEST_F(AnimatorFixture, SpeedMultipliesProgress) {
    animator->speed = 2;
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAndAStillStateLastsASecond) {
    animator->Play("Idle_0", 0.5f);
    world.RunFrames(1);
    // The second argument of Play is a fraction of the clip: 0.5 of 2 s is 1 s, and 1.25 s of 2 s
    // gives 6.25.
    EXPECT_FLOAT_EQ(x(), 6.25f) << "1 s into the 2 s clip, plus a frame";
    animator->Play("Still");
    world.RunFrames(2);
    // Still has no clip to take a length from, so 0.5 s counts as half of one second.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(AnimatorFixture, RebindReturnsToTheDefaultStateWithNoTriggers) {
    animator->Play("Like");
    animator->SetTrigger("Idle_0");
    world.RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Idle_0"));
    animator->SetTrigger("Walk");
    // No frame runs after this call, so the state, the cleared trigger and the pose must all be in
    // place when it returns.
    animator->Rebind();
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    EXPECT_FALSE(animator->GetTrigger("Walk"));
    EXPECT_FLOAT_EQ(x(), 0) << "posed at the start of the default state";
}

TEST_F(AnimatorFixture, DisabledAnimatorHoldsItsPose) {
    world.RunFrames(1);
    animator->SetEnabled(false);
    world.RunFrames(2);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    animator->SetEnabled(true);
    world.RunFrames(1);
    // Time does not build up while disabled: one frame before and one after make 0.5 s, so x is 5
    // and not 10.
    EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(AnimatorFixture, UnknownNamesAreReportedOnceAndIgnored) {
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Jump");
        animator->Play("Dance");
    }
    animator->SetTrigger("Photo");
    EXPECT_TRUE(animator->GetTrigger("Photo")) << "a declared trigger no transition uses";
    // Three rounds give two warnings, one for each unknown name.
    EXPECT_EQ(world.CountLogs(LogLevel::Warning), 2);
    EXPECT_TRUE(world.LogContains("no trigger \"Jump\""));
    EXPECT_TRUE(world.LogContains("no state \"Dance\""));
    EXPECT_TRUE(animator->IsInState("Walk"));
}

TEST(AnimatorControllerTest, TransitionsToUnknownStatesAreRefused) {
    TestWorld world;
    AnimatorController controller("Broken");
    controller.AddState({"Open"});
    controller.AddState({"Open"});
    controller.AddTransition({"Open", "Go", "Closed"});
    controller.SetDefaultState("Closed");
    EXPECT_EQ(controller.states().size(), 1u);
    EXPECT_TRUE(controller.routes().empty());
    EXPECT_EQ(controller.FindTrigger("Go"), -1);
    EXPECT_EQ(controller.defaultState(), 0);
    // The repeated state, the transition and the default state are each refused with a warning.
    // The refused transition does not register its trigger, and the default stays at the first
    // state.
    EXPECT_EQ(world.CountLogs(LogLevel::Warning), 3);
}

}  // namespace

// What tells a window loop that it may sleep: the engine's need of the very
// next frame, and the draw revision, which counts visible changes only.

#include <gtest/gtest.h>

#include <functional>

#include "harness/test_world.hpp"
#include "platform/anim/animation.hpp"
#include "platform/anim/animator.hpp"
#include "platform/draw_revision.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/timed_task.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builder.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::TestWorld;

// Runs whichever task a case hands it. The cases assign `task` on the line that adds the
// component, and it has to be set before Start runs: calling an empty std::function throws.
class Waiter : public engine::Behaviour<Waiter> {
public:
    std::function<engine::TimedTask()> task;
    void Start() override { StartTask(task()); }
};

// One row of the table below: `arrange` changes a world already at rest, and `needsNextFrame` is
// the answer expected two frames later.
struct NeedCase {
    const char* what;
    std::function<void(TestWorld&, GameObject&)> arrange;
    bool needsNextFrame;
};

class NextFrameNeed : public ::testing::TestWithParam<NeedCase> {};

// The same name serves the plain TEST further down. The two do not clash, because the
// parameterised suite is registered under its prefix, as Cases/NextFrameNeed.
TEST_P(NextFrameNeed, FollowsWhatMovesOrWaits) {
    TestWorld world;
    GameObject* object = world.engine().CreateObject("Subject");
    // The world has to be at rest before the case is arranged; otherwise a need left over from
    // creating the object could pass for the effect of the case.
    world.RunFrames(2);
    ASSERT_FALSE(world.engine().NeedsNextFrame()) << "an empty world needs no frame";
    GetParam().arrange(world, *object);
    // Two frames let components start and tweens get going, yet are far too short for the
    // 10-second tweens or the 30-second wait to finish. The "Pop" clip of 0.02 seconds, on the
    // other hand, must be over by then.
    world.RunFrames(2);
    EXPECT_EQ(world.engine().NeedsNextFrame(), GetParam().needsNextFrame) << GetParam().what;
}

// Never ends, so whenever the engine is asked, this task is waiting for the very next frame.
engine::TimedTask WaitFrames() {
    for (;;) co_await engine::NextFrame();
}
// The condition never holds, so the task is still waiting when the need is read. Such a wait alone
// is expected not to ask for the next frame.
engine::TimedTask WaitCondition() { co_await engine::WaitUntil([] { return false; }); }
// Waits with a known due time. A loop can sleep towards it instead of running frames, which is why
// the case expects no need.
engine::TimedTask WaitSeconds() { co_await engine::WaitForSeconds(30); }

// A button's animator: resting in a still state; "Boost" after three seconds of rest starts
// a pulse that lasts until "Rest"; "Pop" plays once.
engine::Animator* PulsingButton(GameObject& o) {
    // The scale runs from 1 to 1.2 over half a second and loops, so this state changes something
    // in every frame for as long as it lasts.
    auto pulse = std::make_shared<engine::AnimationClip>("Pulse", engine::WrapMode::Loop);
    pulse->AddScaleKey(0, Vec3(1));
    pulse->AddScaleKey(0.5f, Vec3(1.2f));
    auto pop = std::make_shared<engine::AnimationClip>("Pop", engine::WrapMode::Once);
    pop->AddScaleKey(0, Vec3(1.2f));
    // Kept this short so that the two frames of the test play it to its end; a longer clip would
    // still be moving when the need is read.
    pop->AddScaleKey(0.02f, Vec3(1));
    auto states = std::make_shared<engine::AnimatorController>("Button");
    // A state without a clip moves nothing, so an animator resting here needs no frames by itself.
    states->AddState({"Rest", nullptr});
    states->AddState({"Pulse", pulse});
    states->AddState({"Pop", pop, false});
    // With "Boost" set, time spent at rest matters: the transition comes due at three seconds, so
    // the animator has to be run although nothing moves yet. "Rest" has no transition leaving this
    // state, so setting that trigger here leaves nothing to wait for.
    states->AddTransition({"Rest", "Boost", "Pulse", true, 3});
    states->AddTransition({"Pulse", "Rest", "Rest"});
    return o.AddComponent<engine::Animator>(states);
}

// Moves that nobody can see: on a hidden object, or on one the game has put out of sight.
void Hide(GameObject& o) { o.SetActive(false); }
// Unlike Hide, this leaves the object active. Cases using it check that work still running on the
// object is not taken for something to show.
void PutOutOfSight(GameObject& o) { o.SetInSight(false); }

// Many rows differ from a neighbour in one point only, such as the same tween in sight, out of
// sight, and out of sight with a callback. Keep such pairs together when changing one, since the
// contrast shows which condition decides the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextFrameNeed,
    ::testing::Values(
        NeedCase{"a running tween", [](TestWorld&, GameObject& o) { engine::tween::Move(o.transform(), Vec3(5), 10); }, true},
        NeedCase{"a held mouse button", [](TestWorld& w, GameObject&) { w.input().MouseButton(0, true); }, true},
        NeedCase{"a task waiting for frames",
                 [](TestWorld&, GameObject& o) { o.AddComponent<Waiter>()->task = WaitFrames; }, true},
        NeedCase{"a task waiting on a condition",
                 [](TestWorld&, GameObject& o) { o.AddComponent<Waiter>()->task = WaitCondition; }, false},
        NeedCase{"a task waiting for seconds",
                 [](TestWorld&, GameObject& o) { o.AddComponent<Waiter>()->task = WaitSeconds; }, false},
        NeedCase{"playing particles", [](TestWorld&, GameObject& o) { o.AddComponent<engine::ParticleSystem>()->Play(); }, true},
        NeedCase{"a stopped particle system",
                 [](TestWorld&, GameObject& o) { o.AddComponent<engine::ParticleSystem>()->Stop(true); }, false},
        NeedCase{"an animation with nothing playing",
                 [](TestWorld&, GameObject& o) { o.AddComponent<engine::Animation>(); }, false},
        NeedCase{"an endless tween on a hidden object",
                 [](TestWorld&, GameObject& o) {
                     // Loops of -1 never end, so only the hiding, not a finished tween, can
                     // account for the expected false.
                     engine::tween::LocalRotate(o.transform(), {0, 0, -360}, 1, engine::RotateMode::Beyond360).SetLoops(-1);
                     Hide(o);
                 },
                 false},
        NeedCase{"a tween out of sight",
                 [](TestWorld&, GameObject& o) {
                     PutOutOfSight(o);
                     engine::tween::Move(o.transform(), Vec3(5), 10);
                 },
                 false},
        NeedCase{"a tween out of sight that calls the game back",
                 [](TestWorld&, GameObject& o) {
                     PutOutOfSight(o);
                     // The movement is unseen, but the completion callback is game code that has
                     // to run on time. That one difference from the case above turns the answer to
                     // true.
                     engine::tween::Move(o.transform(), Vec3(5), 10).OnComplete([] {});
                 },
                 true},
        NeedCase{"a paused tween",
                 [](TestWorld&, GameObject& o) { engine::tween::Move(o.transform(), Vec3(5), 10).Pause(); }, false},
        NeedCase{"a task waiting for frames out of sight",
                 [](TestWorld&, GameObject& o) {
                     PutOutOfSight(o);
                     o.AddComponent<Waiter>()->task = WaitFrames;
                 },
                 false},
        NeedCase{"particles playing out of sight",
                 [](TestWorld&, GameObject& o) {
                     PutOutOfSight(o);
                     o.AddComponent<engine::ParticleSystem>()->Play();
                 },
                 false},
        NeedCase{"an animator resting in a still state", [](TestWorld&, GameObject& o) { PulsingButton(o); }, false},
        NeedCase{"an animator looping its clip",
                 [](TestWorld&, GameObject& o) { PulsingButton(o)->Play("Pulse"); }, true},
        NeedCase{"an animator looping its clip out of sight",
                 [](TestWorld&, GameObject& o) {
                     PutOutOfSight(o);
                     PulsingButton(o)->Play("Pulse");
                 },
                 false},
        NeedCase{"an animator whose clip has played to its end",
                 [](TestWorld&, GameObject& o) { PulsingButton(o)->Play("Pop"); }, false},
        NeedCase{"an animator with a trigger it takes once its exit time comes",
                 [](TestWorld&, GameObject& o) { PulsingButton(o)->SetTrigger("Boost"); }, true},
        NeedCase{"an animator with a trigger only another state takes",
                 [](TestWorld&, GameObject& o) { PulsingButton(o)->SetTrigger("Rest"); }, false}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The clip lasts 0.5 seconds: one frame in, it is still playing, and a further second is well past
// its end.
TEST(NextFrameNeed, AClipNeedsFramesUntilItEnds) {
    TestWorld world;
    auto clip = std::make_shared<engine::AnimationClip>("Stroke", engine::WrapMode::Once);
    clip->AddPositionKey(0, {0, 0, 0});
    clip->AddPositionKey(0.5f, {1, 0, 0});
    auto* animation = world.engine().CreateObject("Brush")->AddComponent<engine::Animation>();
    animation->AddClip(clip, "Stroke");
    ASSERT_TRUE(animation->Play("Stroke"));
    world.RunFrames(1);
    EXPECT_TRUE(world.engine().NeedsNextFrame());
    world.Advance(1);
    EXPECT_FALSE(world.engine().NeedsNextFrame());
}

TEST(DrawRevision, CountsOnlyChangesThatShow) {
    TestWorld world;
    engine::Transform& t = world.engine().CreateObject("Turntable")->transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(engine::QuatFromEuler({0, 40, 0}));
    // Read after the set-up, so that placing the object is not counted among the changes under
    // test.
    const auto revision = engine::DrawRevision::current();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalPosition({1, 2, 3.00001f});
    t.SetLocalRotation(engine::QuatFromEuler({0, 40.0001f, 0}));
    EXPECT_EQ(engine::DrawRevision::current(), revision) << "the same value, or rounding noise, is no change";
    EXPECT_FLOAT_EQ(t.localPosition().z, 3.00001f) << "the value itself is kept exactly";

    // Many unseen steps in one direction add up to a seen one.
    for (int i = 0; i < 20; ++i) t.SetLocalPosition({1, 2, 3.00001f + 0.00001f * static_cast<float>(i)});
    // Each step is only 0.00001, as small as the one ignored above, but the last lands on 3.0002.
    // Comparing each value with the one just before it would miss this drift; it takes a
    // comparison with the value last counted.
    EXPECT_GT(engine::DrawRevision::current(), revision);
}

TEST(DrawRevision, MovesOfTheWorldAreCountedApartFromTheUi) {
    TestWorld world;
    engine::Transform& visitor = world.engine().CreateObject("Visitor")->transform();
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(world.engine(), "Canvas");
    engine::RectTransform* badge = engine::UiBuilder::CreateRect(canvas->gameObject(), "Badge", {20, 20});
    // Both counters are read after everything is created, as the checks below expect exact steps
    // from here.
    const auto before = engine::DrawRevision::current();
    const auto moves = engine::DrawRevision::worldMoves();
    visitor.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(engine::DrawRevision::worldMoves(), moves + 1);
    EXPECT_EQ(engine::DrawRevision::current(), before + 1) << "a move of the world is a change all the same";
    badge->transform().SetLocalEulerAngles({0, 0, 20});
    EXPECT_EQ(engine::DrawRevision::worldMoves(), moves + 1) << "a UI rectangle turning is a change of the UI";
    // The UI turn must add at least one change; how many it adds is left open, unlike the single
    // step of the world move.
    EXPECT_GT(engine::DrawRevision::current(), before + 1);
}

TEST(DrawRevision, AHiddenObjectMovesUnseenUntilItIsShown) {
    TestWorld world;
    GameObject* window = world.engine().CreateObject("Window");
    engine::Transform& hourglass = world.engine().CreateObject("Hourglass", window)->transform();
    window->SetActive(false);
    // Taken after hiding, since hiding the window may itself count as a change.
    const auto hidden = engine::DrawRevision::current();
    hourglass.SetLocalEulerAngles({0, 0, 90});
    hourglass.SetLocalPosition({4, 0, 0});
    EXPECT_EQ(engine::DrawRevision::current(), hidden);
    window->SetActive(true);
    EXPECT_GT(engine::DrawRevision::current(), hidden);
    // The fourth column of the matrix holds the translation.
    EXPECT_EQ(Vec3(hourglass.LocalMatrix()[3]), Vec3(4, 0, 0)) << "the values moved all the same";
}

TEST(DrawRevision, ASlerpSettlingOnItsRestStopsCounting) {
    TestWorld world;
    engine::Transform& t = world.engine().CreateObject("Turntable")->transform();
    const engine::Quat rest = engine::QuatFromEuler({0, 0, 0});
    t.SetLocalRotation(engine::QuatFromEuler({0, 60, 0}));
    // Each call covers a sixtieth of the remaining angle, so 59/60 of it is left and the rest is
    // never quite reached in exact arithmetic. From 60 degrees, 2000 calls leave roughly 1.5e-13
    // degrees. If such steps counted, a turntable easing home would keep the window drawing for
    // ever.
    for (int frame = 0; frame < 2000; ++frame) t.SetRotation(engine::Slerp(t.rotation(), rest, 1.0f / 60));
    const auto settled = engine::DrawRevision::current();
    for (int frame = 0; frame < 100; ++frame) t.SetRotation(engine::Slerp(t.rotation(), rest, 1.0f / 60));
    EXPECT_EQ(engine::DrawRevision::current(), settled);
}

TEST(DrawRevision, AFocusedInputFieldsCaretBlinkCounts) {
    TestWorld world;
    GameObject* object = world.engine().CreateObject("Field");
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = object->AddComponent<engine::Label>();
    field->caretBlinkRate = 1;  // on for half a second, off for the other half
    world.RunFrames(1);
    field->ActivateInputField();
    world.RunFrames(2);
    // The caret came on at most two frames ago, so nearly all of its half second is still ahead.
    const double due = world.engine().SecondsUntilNextTask();
    EXPECT_GT(due, 0.4) << "a loop may sleep until the caret turns";
    EXPECT_LE(due, 0.5);
    const auto shown = engine::DrawRevision::current();
    // The first 0.3 seconds end before the caret turns; the second 0.3 make 0.6, past the turn at
    // 0.5 and short of the next at 1.
    world.Advance(0.3);
    EXPECT_EQ(engine::DrawRevision::current(), shown);
    world.Advance(0.3);
    EXPECT_GT(engine::DrawRevision::current(), shown) << "the caret went out";
}

}  // namespace

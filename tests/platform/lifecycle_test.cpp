/*
 * Fixes the order in which the engine calls a component's lifecycle methods, from creation through
 * frames to destruction and quit. Recorder components append their label and the step to one
 * shared list, and the tests compare that list as a whole, so a missing, extra or misplaced call
 * fails. Clearing the list midway limits a comparison to what follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Global so that recorders created inside a scene's build function can reach it. It outlives each
// test, so SetUp has to empty it.
std::vector<std::string> g_calls;

// Records every lifecycle step under its label.
class Recorder : public Behaviour<Recorder> {
public:
    explicit Recorder(std::string name = "") : label(std::move(name)) {}
    std::string label;
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
    void OnApplicationQuit() override { g_calls.push_back(label + ".Quit"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    TestWorld world;
};

// Awake and OnEnable run as a pair for each component during LoadScene, before the next component
// gets its turn. Start waits for the first frame, where all three Starts come before any Update;
// an Update may therefore rely on every component of the scene having started.
TEST_F(LifecycleTest, SceneRunsEveryCreationStepThenStartsInOrderAddedBeforeTheFirstFrame) {
    world.engine().RegisterScene("Main", {{[](Scene& scene) {
        GameObject* controllers = scene.CreateObject("Controllers");
        controllers->AddComponent<Recorder>("Game");
        controllers->AddComponent<Recorder>("Ui");
        scene.CreateObject("Other")->AddComponent<Recorder>("Other");
    }}});
    world.engine().LoadScene("Main");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Game.Awake", "Game.OnEnable", "Ui.Awake", "Ui.OnEnable",
                                                 "Other.Awake", "Other.OnEnable"}));
    g_calls.clear();
    world.RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Game.Start", "Ui.Start", "Other.Start", "Game.Update", "Ui.Update",
                                                 "Other.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivationOnly) {
    GameObject* object = world.engine().CreateObject("Panel");
    object->SetActive(false);
    // Added while the object is inactive, so even Awake has to wait for the first activation.
    object->AddComponent<Recorder>("Panel");
    world.RunFrames(2);
    EXPECT_TRUE(g_calls.empty());

    object->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Panel.Awake", "Panel.OnEnable"}));
    object->SetActive(false);
    // Switching off and on again repeats OnEnable but not Awake. No frame has run since the first
    // activation, so Start is still due and comes once. The list is not cleared in this test, so
    // the last comparison covers all the steps from the beginning.
    object->SetActive(true);
    world.RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Panel.Awake", "Panel.OnEnable", "Panel.OnDisable",
                                                 "Panel.OnEnable", "Panel.Start", "Panel.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFramesAndStartsWhenEnabled) {
    GameObject* object = world.engine().CreateObject("Thing");
    auto* recorder = object->AddComponent<Recorder>("R");
    // AddComponent has already run Awake and OnEnable by now, so disabling adds an OnDisable. The
    // frame that follows must add neither Start nor Update.
    recorder->SetEnabled(false);
    world.RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.OnDisable"}));
    g_calls.clear();
    recorder->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* parent = world.engine().CreateObject("Parent");
    parent->AddComponent<Recorder>("P");
    world.engine().CreateObject("Child", parent)->AddComponent<Recorder>("C");
    world.RunFrames(1);
    g_calls.clear();
    // The Ref notices the end of its object, which the plain pointer cannot; after the frame the
    // pointer must not be used.
    Ref<GameObject> ref(parent);
    world.engine().Destroy(parent);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    world.RunFrames(1);
    EXPECT_FALSE(ref);
    // The doomed objects still get this frame's Update. Then the whole branch is disabled, parent
    // first, before any of it is destroyed, so no OnDestroy runs while another part of the branch
    // is still enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "P.OnDestroy",
                                                 "C.OnDestroy"}));
}

TEST_F(LifecycleTest, QuitReachesComponentsOfActiveObjectsOnly) {
    world.engine().CreateObject("On")->AddComponent<Recorder>("On");
    GameObject* off = world.engine().CreateObject("Off");
    off->AddComponent<Recorder>("Off");
    off->SetActive(false);
    // Drops the creation steps and the OnDisable from switching the object off, so that only the
    // quit calls remain.
    g_calls.clear();
    world.engine().SendQuit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"On.Quit"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Physics : Behaviour<Physics> {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* physics = world.engine().CreateObject("Wheel")->AddComponent<Physics>();
    // Four frames of 0.05 seconds make 0.2 seconds, and ten steps in that time mean a fixed step
    // of 0.02 seconds.
    world.frameTime = 0.05f;
    world.RunFrames(4);  // 0.2 s of game time
    EXPECT_EQ(physics->steps, 10) << "the component starts before the first frame's fixed steps";
    // With a scale of zero the frames go on but game time stands still, so no further step may
    // come.
    world.engine().SetTimeScale(0);
    world.RunFrames(4);
    EXPECT_EQ(physics->steps, 10);
}

}  // namespace

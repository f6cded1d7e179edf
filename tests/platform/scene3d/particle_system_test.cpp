/*
 * Drives particle systems through simulated time and checks how many particles live, where they
 * are and how they look. Fixture tests step the world in frames of 0.02 s, so 50 frames make one
 * second and the expected counts follow from rate times time. Emission comes from bursts, from a
 * steady rate or from direct Emit calls, and the tests set up one source at a time to keep the
 * sums exact. A system moves only while the world has a runner for it, which the last test shows
 * by leaving the runner out.
 */
#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/scene3d/particle_system_runner.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { world.frameTime = 0.02f; }
    // A system that only does what each test turns on.
    ParticleSystem* MakeSystem(GameObject* parent = nullptr) {
        // The object is inactive while the component is added, because an active one would start
        // playing with the default settings before they are overwritten. Activating it at the end
        // triggers play on awake. The lifetime of 100 s outlasts these tests, so particleCount
        // equals the number emitted unless a test shortens it.
        GameObject* object = world.engine().CreateObject("Effect", parent);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.startLifetime = 100;
        system->main.startSpeed = 0;
        system->emission.rateOverTime = 0;
        object->SetActive(true);
        return system;
    }
    TestWorld world{false};
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountAtTheirTimesInEveryCycle) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1;
    // A burst lists its time, count, number of repeats and the interval between them. The second
    // gives 2 particles at 0.3, 0.4 and 0.5 s, so one cycle yields 5 + 6 = 11.
    system->emission.bursts = {{0, 5, 1, 0}, {0.3f, 2, 3, 0.1f}};
    // The system already started in MakeSystem, so it is cleared and played again to begin the
    // cycle at zero with these bursts.
    system->Stop(true);
    system->Play();

    // This single frame puts the clock at 0.02 s. The next check then falls at 0.52 s, just past
    // the last burst, and the one after it at 1.52 s, the same point in the second cycle.
    world.RunFrames(1);
    EXPECT_EQ(system->particleCount(), 5);
    world.Advance(0.5);
    EXPECT_EQ(system->particleCount(), 11) << "5, then 2 at 0.3, 0.4 and 0.5";
    world.Advance(1.0);
    EXPECT_EQ(system->particleCount(), 22) << "the looping cycle starts again";
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsRateTimesSecondsAndFollowsChangesAtRunTime) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 20;
    world.Advance(2.0);
    EXPECT_NEAR(system->particleCount(), 40, 1);

    // The rate becomes 6 a second. The 40 particles already out stay, so one more second brings
    // about 46; the tolerance of 1 allows for a particle that falls on a frame boundary.
    system->emission.rateOverTime = 2 + 8 * 0.5f;  // the coins of a half-painted frame
    world.Advance(1.0);
    EXPECT_NEAR(system->particleCount(), 46, 1);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetime) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = 0.5f;
    system->Stop();
    // Emit works on a stopped system too. Only the automatic emission has ended.
    system->Emit(10);
    EXPECT_TRUE(system->isPlaying()) << "living particles keep it playing";
    world.Advance(0.4);
    EXPECT_EQ(system->particleCount(), 10);
    world.Advance(0.2);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesFinishOrClearsThem) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = 1;
    system->emission.rateOverTime = 50;
    world.Advance(0.5);
    const int before = system->particleCount();
    ASSERT_GT(before, 20);

    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    // The oldest particle is now about 0.8 s old and the lifetime is 1 s, so none may have died
    // yet. After another 0.8 s even the youngest is past its end.
    world.Advance(0.3);
    EXPECT_EQ(system->particleCount(), before);
    world.Advance(0.8);
    EXPECT_EQ(system->particleCount(), 0);

    system->Play();
    world.Advance(0.5);
    ASSERT_GT(system->particleCount(), 0);
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForOneDuration) {
    ParticleSystem* system = MakeSystem();
    // Looping and duration are changed while the system is stopped, so Play starts a fresh run
    // under the new settings: 10 a second for 0.5 s gives 5.
    system->Stop(true);
    system->main.looping = false;
    system->main.duration = 0.5f;
    system->emission.rateOverTime = 10;
    system->Play();
    world.Advance(2);
    EXPECT_NEAR(system->particleCount(), 5, 1);
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(ParticleSystemTest, PauseAndTimeScaleZeroFreezeTheParticles) {
    ParticleSystem* system = MakeSystem();
    system->main.startSpeed = 1;
    system->emission.rateOverTime = 10;
    world.Advance(0.5);
    const int count = system->particleCount();
    // The particles have a speed, so an unchanged position proves that the simulation stood still
    // and not merely that emission stopped.
    const Vec3 first = system->particles().front().position;

    system->Pause();
    world.Advance(0.5);
    EXPECT_EQ(system->particleCount(), count);
    EXPECT_EQ(system->particles().front().position, first);
    system->Play();
    world.engine().SetTimeScale(0);
    world.Advance(0.5);
    EXPECT_EQ(system->particles().front().position, first);
    world.engine().SetTimeScale(1);
    world.Advance(0.5);
    EXPECT_GT(system->particleCount(), count);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* system = MakeSystem();
    system->main.maxParticles = 7;
    system->Emit(5);
    system->Emit(5);
    // The second Emit finds room for two of its five particles.
    EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(ParticleSystemTest, ColourAndSizeChangeOverEachParticlesLife) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = 1;
    system->main.startSize = 2;
    system->main.startColor = {1, 0.5f, 0, 1};
    system->colorOverLifetime = {true, Color::White(), {1, 1, 1, 0}};
    system->sizeOverLifetime = {true, 1, 0.5f};
    system->Emit(1);
    // 25 frames are 0.5 s, half of the lifetime. Alpha has gone from 1 to 0.5 and the size factor
    // from 1 to 0.75. Green stays 0.5 because the colour over life multiplies the start colour
    // instead of replacing it.
    world.RunFrames(25);

    const ParticleView p = system->particles().front();
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(p.size, 2 * 0.75f, 1e-4f);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndSpeedFollowsTheShape) {
    ParticleSystem* system = MakeSystem();
    system->main.gravityModifier = 1;
    system->shape.enabled = false;
    system->main.startSpeed = 2;
    system->Emit(1);
    world.RunFrames(50);
    const Vec3 p = system->particles().front().position;
    EXPECT_NEAR(p.z, 2, 1e-3f) << "straight along +z without a shape";
    // After one second the exact fall is 9.81 / 2 = 4.905. Adding the full new velocity in each
    // 0.02 s step would give about 5.003, far outside the tolerance, so the steps have to average
    // the old and new velocity or use an equally exact form.
    EXPECT_NEAR(p.y, -9.81f / 2, 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheObjectWorldParticlesStay) {
    ParticleSystem* local = MakeSystem();
    ParticleSystem* world3d = MakeSystem();
    world3d->main.simulationSpace = ParticleSimulationSpace::World;
    for (auto* system : {local, world3d}) {
        system->shape.enabled = false;
        system->Emit(1);
        // Moved after emission and with no frame in between, so the difference comes purely from
        // the space in which the positions are kept. particles() reports world positions for both.
        system->transform().SetPosition({10, 0, 0});
    }
    EXPECT_EQ(local->particles().front().position, Vec3(10, 0, 0));
    EXPECT_EQ(world3d->particles().front().position, Vec3(0, 0, 0));
}

TEST_F(ParticleSystemTest, OnAScaledCanvasSizesAndShapesAreInCanvasPixels) {
    GameObject* canvas = world.engine().CreateObject("Canvas");
    canvas->transform().SetLocalScale(Vec3(2));
    ParticleSystem* system = MakeSystem(canvas);
    system->main.startSize = 10;
    system->shape = {true, ParticleShapeType::Circle, 0, 50};
    system->Emit(20);
    // The parent's scale of 2 applies to both the size, 10 to 20, and the radius, 50 to 100. A
    // circle is flat, so z stays 0.
    for (const ParticleView& p : system->particles()) {
        EXPECT_NEAR(p.size, 20, 1e-4f);
        EXPECT_LE(glm::length(p.position), 100 + 1e-3f);
        EXPECT_NEAR(p.position.z, 0, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem* a = MakeSystem();
    ParticleSystem* b = MakeSystem();
    for (auto* system : {a, b}) {
        system->shape.type = ParticleShapeType::Sphere;
        system->main.startSize = {0.5f, 1.5f};
        // The seed has to be set before Emit, since the random draws happen there.
        system->SetRandomSeed(77);
        system->Emit(5);
    }
    const auto pa = a->particles();
    const auto pb = b->particles();
    ASSERT_EQ(pa.size(), 5u);
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].position, pb[i].position);
        EXPECT_EQ(pa[i].size, pb[i].size);
    }
    // Guards against a trivial pass in which all particles are alike.
    EXPECT_NE(pa[0].position, pa[1].position);
}

TEST_F(ParticleSystemTest, EnablingPlaysOnAwakeAndDisablingStopsAndClears) {
    ParticleSystem* system = MakeSystem();
    EXPECT_TRUE(system->isEmitting()) << "play on awake";
    system->Emit(3);
    system->gameObject()->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    // A disabled system also leaves the runner's list, so the runner does not keep stepping it.
    EXPECT_EQ(world.engine().GetSystem<ParticleSystemRunner>()->systemCount(), 0u);

    system->main.playOnAwake = false;
    system->gameObject()->SetActive(true);
    EXPECT_FALSE(system->isPlaying());
}

TEST(ParticleSystemWithoutRunner, WarnsThatItWillNotMove) {
    // The second argument gives a world without the runner. Adding the component must warn at
    // once, with no frame run.
    TestWorld world(false, false);
    world.engine().CreateObject("Effect")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(world.LogContains("not installed"));
}

}  // namespace

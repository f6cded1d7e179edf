/*
 * Checks the set-up of the 3-D scene: a repeated install must leave the systems already in place
 * untouched, and the list of lights must follow which objects are active.
 */
#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/scene3d/install_scene3d.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/scene3d/particle_system_runner.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(Scene3D, InstallingTwiceAddsEachSystemOnce) {
    TestWorld world(false, false);
    EXPECT_EQ(Lighting::Current(), nullptr);
    InstallScene3D(world.engine());
    Lighting* lighting = Lighting::Current();
    ASSERT_NE(lighting, nullptr);
    // Black marks this instance: a second install that replaced or reset the lighting would lose
    // it.
    lighting->ambientColor = Color::Black();
    InstallScene3D(world.engine());
    EXPECT_EQ(Lighting::Current(), lighting);
    EXPECT_EQ(Lighting::Current()->ambientColor, Color::Black());
    EXPECT_NE(world.engine().GetSystem<ParticleSystemRunner>(), nullptr);
}

TEST(Scene3D, LampsSwitchedOffAreNotLights) {
    TestWorld world(false);
    GameObject* lamps = world.engine().CreateObject("GalleryLamps");
    Light* lamp = world.engine().CreateObject("Lamp", lamps)->AddComponent<Light>();
    lamp->type = LightType::Point;
    Light* sun = world.engine().CreateObject("Sun")->AddComponent<Light>();
    EXPECT_EQ(Light::All(), (std::vector<Light*>{lamp, sun}));
    // Only the parent is switched off, so the lamp must drop out through its hierarchy while the
    // unparented sun stays.
    lamps->SetActive(false);
    EXPECT_EQ(Light::All(), (std::vector<Light*>{sun}));
}

}  // namespace

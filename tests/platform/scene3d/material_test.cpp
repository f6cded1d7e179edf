/*
 * Covers what a mesh is drawn with: materials, the renderer that shares or copies them, and
 * textures written from memory. The central rule is that sharedMaterial is common to its users,
 * while material() gives the renderer an instance of its own on first use. Copies of an object
 * complicate this, because they go on drawing the original's instance until they ask for their
 * own. Bounds and pixel buffers are checked with small sizes that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/scene3d/mesh_renderer.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A 1 x 1 square centred on the origin in the xy plane, made of two triangles that share the
// diagonal from vertex 0 to vertex 2.
MeshPtr UnitQuad() {
    auto mesh = std::make_shared<Mesh>();
    for (Vec3 p : {Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(-0.5f, 0.5f, 0)}) {
        mesh->vertices.push_back({p, {0, 0, -1}, Color::White()});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(Material, FloatsHaveDefaultsUntilSet) {
    Material material(ShaderKind::Dissolve);
    EXPECT_FALSE(material.HasFloat("_DissolveAmount"));
    EXPECT_EQ(material.GetFloat("_DissolveAmount", 1), 1);
    material.SetFloat("_DissolveAmount", 0.4f);
    EXPECT_TRUE(material.HasFloat("_DissolveAmount"));
    EXPECT_EQ(material.GetFloat("_DissolveAmount", 1), 0.4f);
}

TEST(Material, TransparencyFollowsTheQueue) {
    EXPECT_FALSE(Material(ShaderKind::Lit).transparent());
    EXPECT_TRUE(Material(ShaderKind::UnlitTransparent).transparent());
    Material raised(ShaderKind::Unlit);
    // The shader is an opaque kind, so the raised queue alone makes this material transparent.
    raised.SetRenderQueue(Material::kTransparentQueue + 10);
    EXPECT_TRUE(raised.transparent());
}

class MeshRendererTest : public ::testing::Test {
protected:
    MeshRenderer* MakeRenderer(GameObject* object) {
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = UnitQuad();
        renderer->sharedMaterial = shared;
        return renderer;
    }
    TestWorld world{false};
    MaterialPtr shared = std::make_shared<Material>(ShaderKind::Dissolve);
};

TEST_F(MeshRendererTest, OwnInstanceChangesLeaveTheSharedMaterialAlone) {
    MeshRenderer* renderer = MakeRenderer(world.engine().CreateObject("Part"));
    shared->SetFloat("_DissolveAmount", 1);

    // The first call copies the shared material, later calls return that same copy, and drawing
    // switches to it. The copy keeps the shader kind, but its floats are separate: 0.4 here, still
    // 1 in the shared one.
    Material& own = renderer->material();
    own.SetFloat("_DissolveAmount", 0.4f);
    EXPECT_EQ(&renderer->material(), &own) << "made once";
    EXPECT_EQ(renderer->drawnMaterial().get(), &own);
    EXPECT_EQ(own.shader, ShaderKind::Dissolve);
    EXPECT_EQ(shared->GetFloat("_DissolveAmount"), 1);

    auto other = std::make_shared<Material>(ShaderKind::Lit);
    renderer->sharedMaterial = other;
    // Assigning sharedMaterial retires the earlier instance, so this call has to copy the new
    // material before the float is written.
    renderer->material().SetFloat("_DissolveAmount", 0);
    EXPECT_FALSE(other->HasFloat("_DissolveAmount")) << "a newly shared material is copied again, not changed";
}

TEST_F(MeshRendererTest, ACopyDrawsTheSameMaterialObjectAsItsOriginal) {
    GameObject* picture = world.engine().CreateObject("onlyArt");
    MeshRenderer* part = MakeRenderer(world.engine().CreateObject("Part", picture));
    Material& own = part->material();
    own.SetFloat("_DissolveAmount", 1);

    GameObject* inRoom = world.engine().Instantiate(picture);
    MeshRenderer* copied = inRoom->FindChild("Part")->GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->drawnMaterial().get(), &own);

    // Both renderers hold the same object, so a change made through the original shows in the copy
    // at once. The copy does not count as owning it, and that is why its own material() call makes
    // a new instance instead of returning this one.
    part->material().SetFloat("_DissolveAmount", 0.4f);
    EXPECT_EQ(copied->drawnMaterial()->GetFloat("_DissolveAmount"), 0.4f) << "the gallery copy shows the level's state";
    EXPECT_FALSE(copied->hasOwnInstance());
    EXPECT_NE(&copied->material(), &own) << "asked for its own, the copy gets a fresh instance";
}

TEST_F(MeshRendererTest, BoundsCoverTheTurnedAndScaledMesh) {
    GameObject* object = world.engine().CreateObject("Frame");
    object->transform().SetPosition({10, 0, 0});
    object->transform().SetLocalScale({4, 2, 1});
    object->transform().SetEulerAngles({0, 0, 90});
    // Scaling makes the square 4 x 2, and the quarter turn about z swaps that to 2 x 4. Around x =
    // 10 the box spans 9 to 11 and -2 to 2, so (10.9, 1.9) lies just inside.
    const Bounds bounds = MakeRenderer(object)->bounds();
    EXPECT_NEAR(bounds.size().x, 2, 1e-4);
    EXPECT_NEAR(bounds.size().y, 4, 1e-4);
    EXPECT_NEAR(bounds.center().x, 10, 1e-4);
    EXPECT_TRUE(bounds.Contains({10.9f, 1.9f, 0}));
}

TEST(RenderTexture, WritesOfTheRightSizeBumpTheRevisionOthersAreRefused) {
    TestWorld world(false);
    RenderTexture texture(2, 1);
    const auto start = texture.revision();
    // Two pixels at four bytes each make 8 bytes; a buffer of another length is refused and
    // logged.
    const std::vector<std::uint8_t> frame{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(texture.WritePixels(frame));
    EXPECT_EQ(texture.pixels(), frame);
    EXPECT_EQ(texture.revision(), start + 1);

    EXPECT_FALSE(texture.WritePixels(std::vector<std::uint8_t>(3)));
    EXPECT_EQ(texture.pixels(), frame) << "a bad frame loses nothing";
    EXPECT_TRUE(world.LogContains("frame dropped"));

    // Release zeroes the pixels but keeps the size. A refused Resize leaves the width alone, and a
    // good one reallocates: 3 * 2 * 4 = 24 bytes.
    texture.Release();
    EXPECT_EQ(texture.pixels(), std::vector<std::uint8_t>(8, 0));
    EXPECT_FALSE(texture.Resize(0, 10));
    EXPECT_EQ(texture.width(), 2);
    ASSERT_TRUE(texture.Resize(3, 2));
    EXPECT_EQ(texture.pixels().size(), 24u);
}

}  // namespace

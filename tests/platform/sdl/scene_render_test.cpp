// The 3-D renderer's paths that the visual scene does not show: textures the
// game writes, perspective cameras in part of the screen, and bad meshes.

#include <gtest/gtest.h>

#include "harness/visual_scene.hpp"
#include "offscreen_world.hpp"
#include "pixel_checks.hpp"

namespace {

using engine::Color;
using engine::Vec3;
using render_testing::Bytes;
using render_testing::Describe;
using render_testing::Near;

class SceneRenderTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the backend
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(world.ready()) << world.LogText(); }

    // Every camera starts at z -5 looking towards the quads, with a blue background that the tests
    // expect wherever the camera draws but no shape covers. orthographicSize has a meaning just
    // for the orthographic kind.
    engine::Camera* MakeCamera(bool orthographic) {
        engine::GameObject* object = world.engine().CreateObject("Camera");
        object->transform().SetPosition(Vec3(0, 0, -5));
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::FromBytes(0, 0, 255);
        return camera;
    }
    engine::MeshRenderer* MakeQuad(engine::MeshPtr mesh, engine::ShaderKind shader) {
        auto* renderer = world.engine().CreateObject("Quad")->AddComponent<engine::MeshRenderer>();
        renderer->mesh = std::move(mesh);
        renderer->sharedMaterial = std::make_shared<engine::Material>(shader);
        return renderer;
    }

    // At 100 by 100 the pixel positions in the tests read as percentages of the screen: (75, 50)
    // is the middle of the right half.
    render_testing::OffscreenWorld world{100, 100};
};

TEST_F(SceneRenderTest, TextureWrittenByTheGameIsShownAndUpdated) {
    MakeCamera(true);
    engine::MeshRenderer* screen = MakeQuad(visual_scene::Quad(1, Color::White()), engine::ShaderKind::Unlit);
    auto texture = std::make_shared<engine::RenderTexture>(2, 2);
    screen->material().mainTexture = texture;
    // Writes four RGBA texels, 16 bytes for the 2 by 2 texture, all of one colour, so it does not
    // matter which texel the centre pixel samples.
    auto fill = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::vector<std::uint8_t> pixels = {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255};
        texture->WritePixels(pixels);
    };
    fill(255, 0, 0);
    EXPECT_TRUE(Near(world.Render().At(50, 50), {255, 0, 0, 255}));
    // The texture has been drawn once by now, so this second write shows whether changed pixels
    // reach the screen and not just the first upload.
    fill(0, 255, 0);
    const auto frame = world.Render();
    EXPECT_TRUE(Near(frame.At(50, 50), {0, 255, 0, 255})) << Describe(frame.At(50, 50));
}

TEST_F(SceneRenderTest, PerspectiveCameraDrawsOnlyItsPartOfTheScreen) {
    engine::Camera* camera = MakeCamera(false);
    camera->viewportRect = {0.5f, 0, 0.5f, 1};
    MakeQuad(visual_scene::Quad(0.5f, Color::FromBytes(255, 255, 0)), engine::ShaderKind::Unlit);
    const auto frame = world.Render();
    // The right half is the camera's; its centre shows the quad in front of it.
    EXPECT_TRUE(Near(frame.At(75, 50), {255, 255, 0, 255})) << Describe(frame.At(75, 50));
    // A corner of the camera's half lies beyond the quad and shows the blue background. The left
    // half belongs to no camera and has to stay black.
    EXPECT_TRUE(Near(frame.At(95, 5), {0, 0, 255, 255})) << Describe(frame.At(95, 5));
    EXPECT_TRUE(Near(frame.At(25, 50), {0, 0, 0, 255})) << Describe(frame.At(25, 50));
}

TEST_F(SceneRenderTest, CameraDrawsIntoItsTargetTextureWhichOthersCanShow) {
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    engine::Camera* offscreen = MakeCamera(true);
    offscreen->targetTexture = target;
    offscreen->backgroundColor = Color::FromBytes(255, 0, 255);
    // Render draws a single frame, so the target must be filled before the on-screen camera
    // samples it within that same frame. The lower depth is what puts this camera first.
    offscreen->depth = -1;
    offscreen->transform().SetPosition(Vec3(100, 0, -5));  // it sees only its background
    engine::Camera* onScreen = MakeCamera(true);
    onScreen->viewportRect = {0, 0, 0.5f, 1};
    engine::MeshRenderer* screen = MakeQuad(visual_scene::Quad(0.5f, Color::White()), engine::ShaderKind::Unlit);
    screen->material().mainTexture = target;
    const auto frame = world.Render();
    EXPECT_TRUE(Near(frame.At(25, 50), {255, 0, 255, 255})) << Describe(frame.At(25, 50));
    EXPECT_TRUE(Near(frame.At(75, 50), {0, 0, 0, 255})) << "the right half has no camera: " << Describe(frame.At(75, 50));
}

TEST_F(SceneRenderTest, ParticlesOnAUiObjectAreDrawnInScreenPixelsOverTheCanvas) {
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(world.engine(), "Canvas");
    canvas->SetReferenceResolution({100, 100});
    engine::UiBuilder::CreatePanel(canvas->gameObject(), "Panel", engine::Vec2(0), engine::Vec2(1), engine::Vec4(0),
                                   Color::FromBytes(0, 0, 255));
    engine::RectTransform* spot = engine::UiBuilder::CreateRect(canvas->gameObject(), "Spot", engine::Vec2(10));
    auto* sparks = spot->gameObject()->AddComponent<engine::ParticleSystem>();
    // The three particles emitted by hand are the ones under test. Zero speed and no shape keep
    // them on the spot, and a lifetime of 10 seconds outlasts the one frame rendered. Size 30
    // around the centre makes a dot from 35 to 65, so y 20 still shows the panel.
    sparks->main.playOnAwake = false;
    sparks->main.startSpeed = 0;
    sparks->main.startSize = 30;
    sparks->main.startLifetime = 10;
    sparks->main.startColor = Color::FromBytes(255, 255, 0);
    sparks->shape.enabled = false;
    sparks->Emit(3);
    const auto frame = world.Render();
    EXPECT_TRUE(Near(frame.At(50, 50), {255, 255, 0, 255}, 10)) << Describe(frame.At(50, 50));
    EXPECT_TRUE(Near(frame.At(50, 20), {0, 0, 255, 255})) << "a 30 pixel dot ends 15 pixels out: " << Describe(frame.At(50, 20));
}

TEST_F(SceneRenderTest, MeshWithIndicesPastItsVerticesIsSkippedWithAMessage) {
    MakeCamera(true);
    // Works on a copy of the quad and adds one triangle to it, whose first index, 9, lies past the
    // vertices. The quad's own triangles stay valid.
    auto broken = std::make_shared<engine::Mesh>(*visual_scene::Quad(1, Color::White()));
    broken->indices.push_back(9);
    broken->indices.push_back(1);
    broken->indices.push_back(2);
    MakeQuad(broken, engine::ShaderKind::Unlit);
    const auto frame = world.Render();
    // Blue in the centre means the whole mesh was left out: had just the bad triangle been
    // dropped, the white quad would show here.
    EXPECT_TRUE(Near(frame.At(50, 50), {0, 0, 255, 255})) << Describe(frame.At(50, 50));
    EXPECT_TRUE(world.LogContains("not drawn"));
}

}  // namespace

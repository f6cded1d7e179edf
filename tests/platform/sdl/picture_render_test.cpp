// Every picture of the game drawn whole, flat, on a loud background: the
// shapes stay inside their canvas and fill it. The renders are kept as
// artifacts (picture_NN.png) to look at after geometry changes.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "gallery/pictures/picture_loader.hpp"
#include "offscreen_world.hpp"
#include "pixel_checks.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/sdl/png_file.hpp"

namespace {

using engine::Color;
using engine::Vec3;
using render_testing::Bytes;
using render_testing::Distance;

constexpr int kSize = 400;
const Color kBackground = Color::FromBytes(255, 0, 255);

// Puts the picture's shapes into the engine as separate objects sharing one unlit material, so
// lighting cannot shift the colours being compared. Parts go to the origin, and a part without a
// mesh is passed over; pieces go to their pivot without such a check.
void Show(engine::Engine& engine, const gallery::PictureData& picture) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
    const auto add = [&](const engine::MeshPtr& mesh, const Vec3& position) {
        engine::GameObject* object = engine.CreateObject("Shape");
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->sharedMaterial = material;
    };
    for (const auto& part : picture.parts) {
        if (part.mesh) add(part.mesh, Vec3(0));
    }
    for (const auto& piece : picture.pieces) add(piece.mesh, piece.pivot);
}

// Half the square view's height: the canvas with a margin around it.
float ViewHalfHeight(const gallery::PictureData& picture) {
    // The longer side decides, so both fit the square view. A picture 4 wide and 2 high gives 1.1
    // * 4 * 0.5 = 2.2.
    return 1.1f * std::max(picture.worldSize.x, picture.worldSize.y) * 0.5f;
}

// The canvas in pixels: x from the left, y from the top.
visual_scene::Box CanvasBox(const gallery::PictureData& picture) {
    // The view spans twice its half height across kSize pixels. For a 4 by 2 picture that is 400 /
    // 4.4 = 90.9 pixels per unit, so the box is 364 by 182 and starts at (18, 109).
    const float pixelsPerUnit = kSize / (2 * ViewHalfHeight(picture));
    const int width = static_cast<int>(std::lround(picture.worldSize.x * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(picture.worldSize.y * pixelsPerUnit));
    return {(kSize - width) / 2, (kSize - height) / 2, width, height};
}

TEST(PictureRender, EveryPictureFillsItsCanvasAndNothingSticksOut) {
    const auto pictures = gallery::LoadAllPictures(std::filesystem::path(BRUSHWORK_ASSETS_DIR) / "pictures");
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        // A new world for each picture keeps the shapes and camera of the one before out of the
        // image.
        render_testing::OffscreenWorld world(kSize, kSize);
        ASSERT_TRUE(world.ready()) << world.LogText();
        engine::GameObject* eye = world.engine().CreateObject("Camera");
        eye->transform().SetPosition(Vec3(0, 0, -5));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = ViewHalfHeight(picture);
        camera->backgroundColor = kBackground;
        Show(world.engine(), picture);
        const auto image = world.Render();
        char name[32];
        std::snprintf(name, sizeof name, "picture_%02d.png", picture.index);
        engine::sdl::SavePng(image, render_testing::ArtifactPath(name));

        const visual_scene::Box canvas = CanvasBox(picture);
        // Up to 8 steps off on each colour channel still counts as background, so a shape painted
        // close to magenta would be taken for a gap.
        const auto isBackground = [&](const render_testing::Pixel& p) { return Distance(p, Bytes(kBackground)) <= 8; };
        // One pixel of slack around the canvas edge for rasterisation.
        const visual_scene::Box inner{canvas.x + 1, canvas.y + 1, canvas.width - 2, canvas.height - 2};
        const visual_scene::Box whole{0, 0, kSize, kSize};
        const visual_scene::Box outer{canvas.x - 1, canvas.y - 1, canvas.width + 2, canvas.height + 2};
        // Drawn pixels in the whole image less those in the outer box leaves the ones beyond the
        // canvas. For a 364 by 182 canvas at (18, 109) the outer box is 366 by 184 at (17, 108).
        const int outside = render_testing::CountPixels(image, whole, [&](const auto& p) { return !isBackground(p); }) -
                            render_testing::CountPixels(image, outer, [&](const auto& p) { return !isBackground(p); });
        EXPECT_EQ(outside, 0) << picture.title << ": pixels drawn outside the canvas";
        EXPECT_EQ(render_testing::CountPixels(image, inner, isBackground), 0) << picture.title << ": gaps in the canvas";
    }
}

}  // namespace

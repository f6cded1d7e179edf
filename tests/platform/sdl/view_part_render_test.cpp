// The 3-D view is drawn again only where one of its things changed: the
// picture dissolving, particles flying, a label's text. What comes out must
// be what a whole redraw gives, pixel for pixel (the multisampled view too).

#include <gtest/gtest.h>

#include <functional>

#include "harness/visual_scene.hpp"
#include "offscreen_world.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/sdl/png_file.hpp"

namespace {

using render_testing::OffscreenWorld;

struct World3d {
    visual_scene::Layout layout;
    visual_scene::Handles handles;
    engine::TextMesh3D* label = nullptr;
    engine::Light* lamp = nullptr;
};

struct ViewChange {
    const char* what;
    std::function<void(World3d&)> change;
    double mostRedrawn;  // share of the screen drawn again
};

std::vector<ViewChange> ViewChanges() {
    return {
        {"the picture dissolving", [](World3d& w) { w.handles.dissolving->material().SetFloat("_DissolveAmount", 0.6f); }, 0.1},
        {"the particles moving", [](World3d& w) { w.handles.particles->transform().SetPosition(w.layout.particlesAt + engine::Vec3(0.05f, 0.1f, 0)); }, 0.1},
        {"the label's text", [](World3d& w) { w.label->text = "Sunflowers 76%"; }, 0.1},
        {"the picture gone", [](World3d& w) { w.handles.dissolving->material().SetFloat("_DissolveAmount", 1); }, 0.1},
        {"the picture back", [](World3d& w) { w.handles.dissolving->material().SetFloat("_DissolveAmount", 0.2f); }, 0.1},
        {"the lamp dimmed", [](World3d& w) { w.lamp->intensity = 1; }, 1.0},
    };
}

TEST(ViewInPart, ChangedThingsAloneGiveTheWholeView) {
    for (const int samples : {4, 0}) {
        OffscreenWorld world(540, 960, samples, true);
        ASSERT_TRUE(world.ready()) << world.LogText();
        World3d w;
        visual_scene::Build3d(world.engine(), w.layout, w.handles, 0.4f);
        w.handles.particles->Pause();  // still, so the whole redraw shows them where the partial one did
        w.lamp = w.handles.lamp->GetComponent<engine::Light>();
        w.label = world.engine().Find("Name")->GetComponent<engine::TextMesh3D>();
        world.Render();
        for (const ViewChange& step : ViewChanges()) {
            step.change(w);
            const auto partial = world.Render();
            ASSERT_TRUE(world.backend().PresentIfDrawn()) << step.what;
            const double share = static_cast<double>(world.backend().lastFrame().redrawnPixels) / (540.0 * 960.0);
            EXPECT_LE(share, step.mostRedrawn) << step.what << ", " << samples << " samples";
            world.backend().SyncScreen();
            const auto whole = world.Render();
            EXPECT_TRUE(partial.pixels == whole.pixels) << step.what << ", " << samples << " samples";
            if (samples && step.mostRedrawn < 1) {
                engine::sdl::SavePng(partial, render_testing::ArtifactPath("view_in_part.png"));
            }
        }
    }
}

}  // namespace

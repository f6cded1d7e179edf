// Frames cost what changes: a renderer asked to draw on change draws only
// when something visible did; the 3-D view is smoothed by its own
// multisampled surface and UI shapes smooth their own edges, with no
// multisampling of the whole window.

#include <gtest/gtest.h>

#include <functional>

#include "offscreen_world.hpp"
#include "pixel_checks.hpp"
#include "platform/scene3d/light.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/ui/ui_builder.hpp"
#include "harness/visual_scene.hpp"
#include "harness/window/x_session.hpp"
#include "harness/xvfb_display.hpp"

namespace {

using engine::Color;
using engine::Vec3;
using render_testing::Bytes;
using render_testing::CountPixels;
using render_testing::Distance;
using render_testing::OffscreenWorld;
using render_testing::Pixel;

// The two colours are opposite in every channel, so a smoothed pixel between them is far from
// both. EdgePixels relies on that.
const Color kBackground = Color::FromBytes(0, 0, 255);
const Color kShape = Color::FromBytes(255, 255, 0);

// A small scene with one of each thing the cases change: camera, light, mesh, image, label and a
// canvas under a plain object. It keeps bare pointers into the world it is given, so it must not
// be used after that world is gone.
struct Stage {
    explicit Stage(OffscreenWorld& world) {
        engine::Engine& engine = world.engine();
        engine::GameObject* cameraObject = engine.CreateObject("Camera");
        cameraObject->transform().SetPosition(Vec3(0, 0, -5));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
        camera->backgroundColor = kBackground;
        light = engine.CreateObject("Light")->AddComponent<engine::Light>();
        quad = engine.CreateObject("Quad")->AddComponent<engine::MeshRenderer>();
        quad->mesh = visual_scene::Quad(1, kShape);
        quad->sharedMaterial = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
        quad->material();  // its own instance from the start, so later changes are changes of values only
        // Turned so that its edges cross the pixel grid at a slant; the antialiasing test needs
        // edges that can be smoothed.
        quad->transform().SetLocalEulerAngles({0, 0, 30});
        canvas = engine::UiBuilder::CreateCanvas(engine, "Canvas");
        image = visual_scene::PlacedImage(canvas->gameObject(), "Panel", {10, 10, 30, 30}, kShape);
        // The text matters: one case sets "12" again and expects no drawing, another sets "13" and
        // expects some.
        label = visual_scene::PlacedLabel(canvas->gameObject(), "Label", {10, 60, 80, 20}, "12", 14, Color::White());
        // A canvas held up by a plain object: moving that moves its UI.
        stand = engine.CreateObject("Stand");
        engine::Canvas* held = engine::UiBuilder::CreateCanvas(engine, "Held");
        held->gameObject()->SetParent(stand);
        visual_scene::PlacedImage(held->gameObject(), "Badge", {60, 10, 20, 20}, Color::White());
        far = engine.CreateObject("Far")->AddComponent<engine::MeshRenderer>();
        far->mesh = visual_scene::Quad(1, kShape);
        far->sharedMaterial = quad->sharedMaterial;
        // Far enough out that both this place and x = 60, where a case moves it, are outside the
        // view.
        far->transform().SetPosition(Vec3(50, 0, 0));
    }
    engine::Camera* camera;
    engine::Light* light;
    engine::MeshRenderer* quad;
    engine::Canvas* canvas;
    engine::Image* image;
    engine::Label* label;
    engine::GameObject* stand;
    engine::MeshRenderer* far;  // out of the camera's view
};

// `drawn` is what PresentIfDrawn must return for the first frame rendered after `change`.
struct ChangeCase {
    const char* what;
    std::function<void(OffscreenWorld&, Stage&)> change;
    bool drawn;
};

class DrawOnChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DrawOnChange, DrawsOnlyWhenSomethingVisibleChanged) {
    OffscreenWorld world(100, 100, 4, true);
    ASSERT_TRUE(world.ready()) << world.LogText();
    Stage stage(world);
    // The first frame is drawn in any case. The second must not be, which proves the stage is at
    // rest, so a third frame that is drawn owes it to the change alone.
    world.Render();
    ASSERT_TRUE(world.backend().PresentIfDrawn()) << "the first frame is drawn";
    world.Render();
    ASSERT_FALSE(world.backend().PresentIfDrawn()) << "an unchanged frame is not";
    GetParam().change(world, stage);
    world.Render();
    EXPECT_EQ(world.backend().PresentIfDrawn(), GetParam().drawn) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOnChange,
    ::testing::Values(
        ChangeCase{"nothing", [](OffscreenWorld&, Stage&) {}, false},
        ChangeCase{"a label's text", [](OffscreenWorld&, Stage& s) { s.label->SetText("13"); }, true},
        ChangeCase{"the same text again", [](OffscreenWorld&, Stage& s) { s.label->SetText("12"); }, false},
        ChangeCase{"an image's colour", [](OffscreenWorld&, Stage& s) { s.image->SetColor(Color::White()); }, true},
        ChangeCase{"a mesh turning", [](OffscreenWorld&, Stage& s) { s.quad->transform().SetLocalEulerAngles({0, 0, 31}); }, true},
        ChangeCase{"a material value", [](OffscreenWorld&, Stage& s) { s.quad->material().SetFloat("_DissolveAmount", 0.5f); }, true},
        ChangeCase{"a material colour", [](OffscreenWorld&, Stage& s) { s.quad->material().color = Color::FromBytes(255, 0, 0); }, true},
        ChangeCase{"a mesh out of view moving", [](OffscreenWorld&, Stage& s) { s.far->transform().SetPosition(Vec3(60, 0, 0)); }, false},
        ChangeCase{"a plain object holding a canvas moving",
                   [](OffscreenWorld&, Stage& s) { s.stand->transform().SetLocalPosition(Vec3(5, 0, 0)); }, true},
        ChangeCase{"a camera's background", [](OffscreenWorld&, Stage& s) { s.camera->backgroundColor = Color::White(); }, true},
        ChangeCase{"a camera's zoom", [](OffscreenWorld&, Stage& s) { s.camera->orthographicSize = 2; }, true},
        ChangeCase{"a light's intensity", [](OffscreenWorld&, Stage& s) { s.light->intensity = 0.5f; }, true},
        ChangeCase{"the window's surface", [](OffscreenWorld& w, Stage&) { w.backend().SyncScreen(); }, true},
        ChangeCase{"particles playing", [](OffscreenWorld& w, Stage&) {
                       auto* sparks = w.engine().CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
                       sparks->emission.bursts.push_back({0, 20});  // some to see in the first frame
                       sparks->Play();
                   }, true},
        ChangeCase{"particles playing, none out yet", [](OffscreenWorld& w, Stage&) {
                       auto* sparks = w.engine().CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
                       // No emission over time and no burst: the system plays but has nothing to
                       // show, so the frame is not drawn. The case above differs by its burst of
                       // 20 at time 0.
                       sparks->emission.rateOverTime = 0;
                       sparks->Play();
                   }, false}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// One change in a running sequence. `mostRedrawn` is an upper bound, so 1.0 accepts even a whole
// redraw; the window test also reads a bound below 1 as a demand that the frame be shown in boxes.
struct PartialStep {
    const char* what;
    std::function<void(OffscreenWorld&, Stage&)> change;
    double mostRedrawn;  // share of the screen composed again
};

// Changes that each touch a part of the stage; `extra` is the image one of them adds.
std::vector<PartialStep> PartialSteps(engine::Image*& extra) {
    // The steps build on each other and must run in this order on one stage: an image is hidden
    // before it is shown, and the reordering step dereferences the image the step before it
    // created. The lambdas hold a reference to the caller's pointer, so that variable must outlive
    // the returned steps.
    return {
        {"a label's text", [](OffscreenWorld&, Stage& s) { s.label->SetText("1234"); }, 0.1},
        {"an image moving", [](OffscreenWorld&, Stage& s) { s.image->gameObject()->transform().rect()->SetAnchoredPosition({30, -20}); }, 0.1},
        {"an image hidden", [](OffscreenWorld&, Stage& s) { s.image->gameObject()->SetActive(false); }, 0.1},
        {"an image shown", [](OffscreenWorld&, Stage& s) { s.image->gameObject()->SetActive(true); }, 0.1},
        {"a rounded image over the mesh",
         [&](OffscreenWorld&, Stage& s) {
             extra = visual_scene::PlacedImage(s.canvas->gameObject(), "Over", {80, 80, 60, 40}, Color::White(), 12);
         },
         0.2},
        {"the drawing order changed", [&](OffscreenWorld&, Stage&) { extra->gameObject()->SetAsFirstSibling(); }, 1.0},
        {"a mesh turning", [](OffscreenWorld&, Stage& s) { s.quad->transform().SetLocalEulerAngles({0, 0, 50}); }, 0.6},
        {"a material colour", [](OffscreenWorld&, Stage& s) { s.quad->material().color = Color::FromBytes(255, 0, 0); }, 0.6},
        {"a camera's background", [](OffscreenWorld&, Stage& s) { s.camera->backgroundColor = Color::White(); }, 1.0},
    };
}

// Each change composes only the boxes it touched; the frame must come out as
// a frame drawn whole would (the window's surface made again draws whole).
TEST(DrawOnChange, ChangedBoxesAloneGiveTheWholeFrame) {
    OffscreenWorld world(200, 200, 4, true);
    ASSERT_TRUE(world.ready()) << world.LogText();
    Stage stage(world);
    engine::Image* extra = nullptr;
    const std::vector<PartialStep> steps = PartialSteps(extra);
    // Gets the first, complete drawing out of the way, so the first step is measured against a
    // frame already composed.
    world.Render();
    for (const PartialStep& step : steps) {
        step.change(world, stage);
        const auto partial = world.Render();
        ASSERT_TRUE(world.backend().PresentIfDrawn()) << step.what;
        // Read before the surface is made again, because lastFrame describes the latest frame
        // only. Of 40,000 pixels, a bound of 0.1 allows 4,000 to be composed again.
        const double share = static_cast<double>(world.backend().lastFrame().redrawnPixels) / (200.0 * 200.0);
        EXPECT_LE(share, step.mostRedrawn) << step.what;
        world.backend().SyncScreen();
        const auto whole = world.Render();
        // Confirms that the reference really was drawn whole. Without it, two partial frames with
        // the same mistake could compare equal.
        EXPECT_EQ(world.backend().lastFrame().redrawnPixels, 200 * 200) << step.what;
        EXPECT_TRUE(partial.pixels == whole.pixels) << step.what;
    }
}

// A real window on an X server shows a frame's changed boxes alone: what it
// shows after each change is what it shows once the frame is swapped whole.
TEST(DrawOnChange, AWindowShownBoxByBoxShowsTheWholeFrame) {
    std::string error;
    // Declared before the session and the world, so it is destroyed after them and the server
    // outlives the window opened on it.
    const auto display = app_testing::XvfbDisplay::Start(error);
    if (!display) GTEST_SKIP() << error;
    // Has to come before the world is created, since its window opens on the display named here.
    setenv("DISPLAY", display->name().c_str(), 1);
    const app_testing::XSession session({{"DISPLAY", display->name()}});
    OffscreenWorld world(200, 200, 4, true, true);
    ASSERT_TRUE(world.ready()) << world.LogText();
    Stage stage(world);
    engine::Image* extra = nullptr;
    world.Render();
    ASSERT_TRUE(world.backend().PresentIfDrawn());
    int step = 0;
    for (const PartialStep& change : PartialSteps(extra)) {
        change.change(world, stage);
        world.Render();
        // Kept now because the whole frame rendered below replaces these figures.
        const bool boxes = world.backend().lastFrame().shownBoxes > 0;
        ASSERT_TRUE(world.backend().PresentIfDrawn()) << change.what;
        // The grab reads what the X server shows, so it has to follow the present, not just the
        // render.
        const auto partial = session.GrabScreen("boxes_" + std::to_string(step) + ".png");
        world.backend().SyncScreen();
        world.Render();
        EXPECT_EQ(world.backend().lastFrame().shownBoxes, 0) << "a new surface is shown whole";
        ASSERT_TRUE(world.backend().PresentIfDrawn()) << change.what;
        // The number goes up only here, so both pictures of a step share it: boxes_0.png and
        // whole_0.png.
        const auto whole = session.GrabScreen("whole_" + std::to_string(step++) + ".png");
        ASSERT_TRUE(partial && whole) << change.what;
        EXPECT_TRUE(partial->pixels == whole->pixels) << change.what << (boxes ? " (shown box by box)" : " (shown whole)");
        // Steps bounded at 1.0, such as a new background, may touch the whole screen, so nothing
        // is asked of how they are shown.
        if (change.mostRedrawn < 1) {
            EXPECT_TRUE(boxes) << change.what << ": Xvfb's GLX can copy boxes alone, so a small change is shown so";
        }
    }
    // Once resized, the window gets whole frames, and they show what it should.
    const app_testing::WindowPlace window = session.FindWindow();
    ASSERT_TRUE(window.found());
    ASSERT_TRUE(session.XDo({"windowsize", window.id, "160", "180"}));
    // The new size reaches the engine as a window event, so events are pumped on each try until
    // the width has followed, for ten seconds at most.
    ASSERT_TRUE(app_testing::WaitUntil(
        [&] {
            world.backend().PumpEvents();
            return world.engine().screen().width == 160;
        },
        std::chrono::seconds(10)));
    world.Render();
    ASSERT_TRUE(world.backend().PresentIfDrawn());
    // A label change is small enough to go box by box at the old size, as the first step above
    // demands, so a count of zero here comes from the resize.
    stage.label->SetText("5");
    world.Render();
    EXPECT_EQ(world.backend().lastFrame().shownBoxes, 0) << "a small change after the resize goes whole";
    ASSERT_TRUE(world.backend().PresentIfDrawn());
    const auto resized = session.GrabWindow(window.id, "resized_boxes.png");
    // As in the loop, a surface made again gives the whole frame to compare with.
    world.backend().SyncScreen();
    world.Render();
    ASSERT_TRUE(world.backend().PresentIfDrawn());
    const auto resizedWhole = session.GrabWindow(window.id, "resized_whole.png");
    ASSERT_TRUE(resized && resizedWhole);
    EXPECT_TRUE(resized->pixels == resizedWhole->pixels);
}

// Pixels that are neither the background nor the shape: the smoothed edge.
int EdgePixels(const engine::sdl::RgbaImage& frame, const visual_scene::Box& box, const Color& background) {
    // A pixel counts only when it is more than 24 away from both colours, which lets slight colour
    // deviations pass as flat. An even mix of blue and yellow is mid-grey, about 127 from either
    // in every channel, and counts. Anything of a third colour inside the box counts too.
    return CountPixels(frame, box, [&](const Pixel& p) {
        return Distance(p, Bytes(background)) > 24 && Distance(p, Bytes(kShape)) > 24;
    });
}

TEST(Antialiasing, TheThreeDViewHasItsOwnMultisampling) {
    int edges[2] = {0, 0};
    // The sample count is fixed when a world is made, so each setting gets a fresh world and
    // stage.
    for (const int samples : {0, 4}) {
        OffscreenWorld world(100, 100, samples);
        ASSERT_TRUE(world.ready()) << world.LogText();
        Stage stage(world);
        // Both canvases go: their white label and badge match neither colour and would be counted
        // as edge, and UI shapes smooth their edges even without samples.
        stage.canvas->gameObject()->SetActive(false);
        stage.stand->SetActive(false);
        const auto frame = world.Render();
        edges[samples ? 1 : 0] = EdgePixels(frame, {0, 0, 100, 100}, kBackground);
        if (samples) engine::sdl::SavePng(frame, render_testing::ArtifactPath("antialiased_3d_edge.png"));
    }
    // A few stray pixels are tolerated; the wide gap between 4 and 60 keeps the two settings
    // clearly apart.
    EXPECT_LE(edges[0], 4) << "without antialiasing the turned quad's edge is hard";
    EXPECT_GE(edges[1], 60) << "with it the edge is smoothed all round";
}

TEST(Antialiasing, UiShapesSmoothTheirOwnEdgesAndKeepStraightOnesCrisp) {
    // Zero samples, so whatever smoothing shows up comes from the UI shapes themselves.
    OffscreenWorld world(540, 960, 0);  // the canvas at its reference size: one unit a pixel
    ASSERT_TRUE(world.ready()) << world.LogText();
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(world.engine(), "Canvas");
    visual_scene::PlacedImage(canvas->gameObject(), "Straight", {5, 5, 20, 20}, kShape);
    engine::Image* turned = visual_scene::PlacedImage(canvas->gameObject(), "Turned", {60, 40, 30, 30}, kShape);
    turned->transform().SetLocalEulerAngles({0, 0, 30});
    const auto frame = world.Render();
    engine::sdl::SavePng(frame, render_testing::ArtifactPath("ui_shape_edges.png"));
    // This box takes in the straight square, from 5 to 25 both ways, and stops short of the turned
    // one. The background is black here, as no camera paints one.
    EXPECT_EQ(EdgePixels(frame, {0, 0, 30, 30}, Color::Black()), 0) << "a square on whole pixels stays crisp";
    // The larger box holds both squares, but the straight one has just been shown to add nothing,
    // so the count belongs to the turned one.
    EXPECT_GE(EdgePixels(frame, {0, 0, 200, 200}, Color::Black()), 40) << "a turned square fades across its edge";
}

}  // namespace

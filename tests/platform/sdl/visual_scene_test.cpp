// The visual test scene drawn offscreen, looked at in known places. The
// picture is kept as visual_scene.png in the artefacts folder.

#include <gtest/gtest.h>

#include <map>

#include "harness/visual_scene.hpp"
#include "offscreen_world.hpp"
#include "pixel_checks.hpp"
#include "platform/sdl/png_file.hpp"

namespace {

using engine::sdl::RgbaImage;
using render_testing::Bytes;
using render_testing::CountPixels;
using render_testing::Describe;
using render_testing::InkPixels;
using render_testing::Near;
using render_testing::Pixel;
using visual_scene::Box;

// A 16x16 sprite: magenta and cyan squares of 4 pixels.
engine::SpritePtr CheckerSprite(const std::filesystem::path& folder) {
    RgbaImage checker(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Whole-number division groups the pixels into blocks of 4, and an odd sum of block
            // numbers means cyan. Pixel (5, 2) is in block 1 + 0 = 1, so cyan; (5, 6) is in 1 + 1
            // = 2, so magenta.
            const bool odd = ((x / 4) + (y / 4)) % 2 == 1;
            // Four bytes a pixel, row after row: (5, 2) starts at byte (2 * 16 + 5) * 4 = 148.
            const std::size_t i = static_cast<std::size_t>(y * 16 + x) * 4;
            checker.pixels[i] = odd ? 0 : 255;
            checker.pixels[i + 1] = odd ? 255 : 0;
            checker.pixels[i + 2] = 255;
            checker.pixels[i + 3] = 255;
        }
    }
    const auto file = folder / "checker.png";
    engine::sdl::SavePng(checker, file);
    return engine::Sprite::FromFile(file);
}

// The scene is built and rendered once for the whole suite, and most tests just read image_. The
// dissolve and lamp tests render the shared world_ again, so they must leave the scene in a usable
// state for whichever test runs next.
class VisualSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world_ = new render_testing::OffscreenWorld();
        // image_ stays null on this path; SetUp then fails every test before its body could read
        // it.
        if (!world_->ready()) return;
        handles_ = visual_scene::Build(world_->engine(), CheckerSprite(world_->dataDir()));
        // These frames step the scene without drawing, so 3/60 of a second has passed before the
        // picture is taken.
        world_->RunFrames(3);
        image_ = new RgbaImage(world_->Render());
        // Copied straight after the render, because lastFrame follows the latest frame and some
        // tests render more of them.
        uiDrawCalls_ = world_->backend().lastFrame().uiDrawCalls;
        engine::sdl::SavePng(*image_, render_testing::ArtifactPath("visual_scene.png"));
    }
    static void TearDownTestSuite() {
        delete image_;
        delete world_;
        image_ = nullptr;
        world_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(world_->ready()) << world_->LogText(); }

    static Pixel At(int x, int y) { return image_->At(x, y); }
    // Counts the pixels within 2 of the sky colour, which is what shows where the surface has been
    // cut away.
    static int Holes(const RgbaImage& image, const Box& box) {
        const Pixel sky = Bytes(visual_scene::kSky);
        return CountPixels(image, box, [&](const Pixel& p) { return Near(p, sky, 2); });
    }
    // Moves all four edges inwards, so the size shrinks by twice the amount: 100 wide, inset by 4,
    // leaves 92. Tests use it to keep blended edge pixels out of their counts.
    static Box Inset(const Box& box, int by) { return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by}; }

    static inline render_testing::OffscreenWorld* world_ = nullptr;
    static inline RgbaImage* image_ = nullptr;
    static inline visual_scene::Handles handles_;
    static inline int uiDrawCalls_ = 0;
    const visual_scene::Layout layout_;
};

TEST_F(VisualSceneTest, FilledBarsShowTheirFillUpToTheAmount) {
    const Box& bar = layout_.barTrack;
    // The cast drops a fraction, and sampling 10 pixels to either side of the edge leaves room for
    // that and for blending. A bar at x 20, 200 wide and half full, ends at 120 and is sampled at
    // 110 and 130.
    const int filledEnd = bar.x + static_cast<int>(bar.width * layout_.barFill);
    EXPECT_TRUE(Near(At(filledEnd - 10, bar.centerY()), Bytes(visual_scene::kFill))) << Describe(At(filledEnd - 10, bar.centerY()));
    EXPECT_TRUE(Near(At(filledEnd + 10, bar.centerY()), Bytes(visual_scene::kTrack))) << Describe(At(filledEnd + 10, bar.centerY()));

    const Box& column = layout_.verticalTrack;
    // Pixel y grows downwards while the column fills from its bottom, so the filled part begins at
    // the bottom less its height. With y 100, height 80 and fill 0.25 that is 180 - 20 = 160,
    // filled at 165 and empty at 155.
    const int filledTop = column.y + column.height - static_cast<int>(column.height * layout_.verticalFill);
    EXPECT_TRUE(Near(At(column.centerX(), filledTop + 5), Bytes(visual_scene::kFill)));
    EXPECT_TRUE(Near(At(column.centerX(), filledTop - 5), Bytes(visual_scene::kTrack)));
}

TEST_F(VisualSceneTest, RadialFillCoversTheQuarterAfterTheTopClockwise) {
    const Box& r = layout_.radial;
    // A quarter of the width away from the centre on both axes lands in the middle of a quadrant.
    // Negative y is up, so plus and minus together pick the top right one; the loop takes the
    // other three.
    const int quarter = r.width / 4;
    EXPECT_TRUE(Near(At(r.centerX() + quarter, r.centerY() - quarter), Bytes(visual_scene::kFill)));
    for (const auto& [dx, dy] : {std::pair{-quarter, -quarter}, std::pair{-quarter, quarter}, std::pair{quarter, quarter}}) {
        EXPECT_TRUE(Near(At(r.centerX() + dx, r.centerY() + dy), Bytes(visual_scene::kTrack)))
            << dx << "," << dy << " " << Describe(At(r.centerX() + dx, r.centerY() + dy));
    }
}

TEST_F(VisualSceneTest, RoundedCornersAreCutAndSquareOnesAreNot) {
    const Box& rounded = layout_.rounded;
    // One pixel in from the corner is inside the box but outside the rounding, so the background
    // shows; the square box shows its own colour at the same offset.
    EXPECT_TRUE(Near(At(rounded.x + 1, rounded.y + 1), Bytes(visual_scene::kBackground)));
    EXPECT_TRUE(Near(At(rounded.centerX(), rounded.centerY()), Bytes(visual_scene::kRounded)));
    const Box& solid = layout_.solid;
    EXPECT_TRUE(Near(At(solid.x + 1, solid.y + 1), Bytes(engine::Color::FromBytes(200, 60, 160))));
}

TEST_F(VisualSceneTest, SpriteShowsItsOwnPixels) {
    const Box inner = Inset(layout_.sprite, 4);
    const int magenta = CountPixels(*image_, inner, [](const Pixel& p) { return Near(p, {255, 0, 255, 255}, 20); });
    const int cyan = CountPixels(*image_, inner, [](const Pixel& p) { return Near(p, {0, 255, 255, 255}, 20); });
    // An even checker gives each colour about half of the area. Asking for a quarter leaves room
    // for pixels blended where the squares meet.
    EXPECT_GT(magenta, inner.width * inner.height / 4);
    EXPECT_GT(cyan, inner.width * inner.height / 4);
}

TEST_F(VisualSceneTest, IconsAreDrawnInTheirBoxes) {
    const Pixel gold = Bytes(engine::Color::FromBytes(255, 210, 60));
    EXPECT_GT(CountPixels(*image_, layout_.iconStar, [&](const Pixel& p) { return Near(p, gold, 10); }), 600);
    EXPECT_GT(InkPixels(*image_, layout_.iconBrush, visual_scene::kBackground), 300);
}

TEST_F(VisualSceneTest, RichTextRunsCarryTheirColours) {
    const Box& title = layout_.title;
    // The wide tolerance of 40 takes in glyph pixels that are partly blended with what lies behind
    // them.
    auto count = [&](Pixel colour) { return CountPixels(*image_, title, [&](const Pixel& p) { return Near(p, colour, 40); }); };
    EXPECT_GT(count({255, 48, 48, 255}), 20) << "red run";
    EXPECT_GT(count({48, 220, 48, 255}), 20) << "green run";
    EXPECT_GT(count({255, 255, 255, 255}), 100) << "white text";
}

TEST_F(VisualSceneTest, EveryLanguageLineShowsItsIconAndText) {
    for (int i = 0; i < static_cast<int>(visual_scene::LanguageLines().size()); ++i) {
        const Box line = layout_.LanguageLine(i);
        // The icon is looked for in the first 30 pixels and the text from 34 on, so the 4 pixels
        // between them count for neither.
        const Box icon{line.x, line.y, 30, line.height};
        const Box text{line.x + 34, line.y, line.width - 34, line.height};
        EXPECT_GT(InkPixels(*image_, icon, visual_scene::kBackground), 60) << visual_scene::LanguageLines()[i];
        EXPECT_GT(InkPixels(*image_, text, visual_scene::kBackground), 400) << visual_scene::LanguageLines()[i];
    }
}

TEST_F(VisualSceneTest, WidgetsAreDrawn) {
    EXPECT_TRUE(Near(At(layout_.button.x + 12, layout_.button.centerY()), Bytes(engine::ButtonStyle{}.background)));
    EXPECT_GT(InkPixels(*image_, layout_.button, engine::ButtonStyle{}.background), 100) << "button label";
    const Pixel check = Bytes(engine::Color::FromBytes(120, 255, 140));
    EXPECT_GT(CountPixels(*image_, layout_.toggle, [&](const Pixel& p) { return Near(p, check, 30); }), 100) << "toggle mark";
    // Ink is measured against white here, and the inset keeps the field's edge from adding to the
    // count.
    EXPECT_GT(InkPixels(*image_, Inset(layout_.input, 4), engine::Color::White()), 200) << "input text and selection";
}

TEST_F(VisualSceneTest, ScrollViewClipsItsRows) {
    const Box& view = layout_.scrollView;
    EXPECT_TRUE(Near(At(view.x + 20, view.y + layout_.rowHeight / 2), Bytes(visual_scene::kRow)));
    // The second row starts inside the view and runs past its bottom edge.
    EXPECT_TRUE(Near(At(view.x + 20, view.y + view.height - 3), Bytes(visual_scene::kRow)));
    // The second row would go on below the edge, so the background can show here just because the
    // view clips it.
    EXPECT_TRUE(Near(At(view.x + 20, view.y + view.height + 3), Bytes(visual_scene::kBackground)));
}

// A change that splits the UI into more draw calls is caught here even when the picture stays the
// same.
TEST_F(VisualSceneTest, TheUiTakesAHandfulOfDrawCalls) { EXPECT_LE(uiDrawCalls_, 3); }

TEST_F(VisualSceneTest, DissolvingQuadHasHolesAndIsLitElsewhere) {
    const Box quad = Inset(layout_.QuadBox(), 4);
    const int area = quad.width * quad.height;
    const int holes = Holes(*image_, quad);
    // Holes must cover more than a tenth and less than seven tenths: for a box of 10000 pixels,
    // between 1000 and 7000.
    EXPECT_GT(holes, area / 10);
    EXPECT_LT(holes, area * 7 / 10);
    // Away from the holes the surface shows vertex colour x (ambient + half the light).
    std::map<std::array<int, 3>, int> colours;
    const Pixel sky = Bytes(visual_scene::kSky);
    // CountPixels serves as a walk over the box and its result is dropped. The predicate tallies
    // each colour as a side effect, and the && keeps sky pixels out of the map.
    CountPixels(*image_, quad, [&](const Pixel& p) { return !Near(p, sky, 2) && ++colours[{p[0], p[1], p[2]}] > 0; });
    // The most frequent colour stands for the plain surface, which leaves out the rarer blended
    // pixels around the holes.
    const auto common = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const engine::Color c = visual_scene::kQuadColor;
    const float light = visual_scene::kAmbient + 0.5f;
    const Pixel expected = Bytes({c.r * light, c.g * light, c.b * light, 1});
    const Pixel found{static_cast<std::uint8_t>(common->first[0]), static_cast<std::uint8_t>(common->first[1]),
                      static_cast<std::uint8_t>(common->first[2]), 255};
    EXPECT_TRUE(Near(found, expected, 3)) << Describe(found) << " vs " << Describe(expected);
}

TEST_F(VisualSceneTest, DissolveRunsFromWholeToGone) {
    const Box quad = Inset(layout_.QuadBox(), 4);
    auto& material = handles_.dissolving->material();
    material.SetFloat("_DissolveAmount", 0);
    EXPECT_EQ(Holes(world_->Render(), quad), 0);
    material.SetFloat("_DissolveAmount", 1);
    EXPECT_EQ(Holes(world_->Render(), quad), quad.width * quad.height);
    // Leaves a partly dissolved quad behind for tests that render the shared world later, instead
    // of one that is gone.
    material.SetFloat("_DissolveAmount", 0.4f);
}

TEST_F(VisualSceneTest, CubeShowsDifferentlyLitFaces) {
    const engine::Vec2 centre = layout_.ScreenOf(layout_.cubeAt);
    const Box around{static_cast<int>(centre.x) - 50, static_cast<int>(centre.y) - 50, 100, 100};
    const Pixel sky = Bytes(visual_scene::kSky);
    // Starting at the opposite extremes lets the first pixel that is not sky set both. If there
    // were none, the difference would be 0 - 765 and the last check would fail.
    int darkest = 255 * 3, brightest = 0;
    CountPixels(*image_, around, [&](const Pixel& p) {
        if (Near(p, sky, 2)) return false;
        darkest = std::min(darkest, p[0] + p[1] + p[2]);
        brightest = std::max(brightest, p[0] + p[1] + p[2]);
        return true;
    });
    EXPECT_FALSE(Near(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), sky));
    EXPECT_GT(brightest - darkest, 90);
}

TEST_F(VisualSceneTest, SwitchingTheLampOffDarkensTheCube) {
    const engine::Vec2 centre = layout_.ScreenOf(layout_.cubeAt);
    const Box around{static_cast<int>(centre.x) - 40, static_cast<int>(centre.y) - 40, 80, 80};
    auto brightness = [&](const RgbaImage& image) {
        long sum = 0;
        // The sum is what matters and the count is dropped. Sky pixels in the box are added too,
        // so the rise asked for below applies to the total.
        CountPixels(image, around, [&](const Pixel& p) { return (sum += p[0] + p[1] + p[2]) > 0; });
        return sum;
    };
    handles_.lamp->SetActive(false);
    // Both pictures are rendered here, one frame apart, so the lamp is the main thing that differs
    // between them. Switching it on for the second also restores the scene.
    const long unlit = brightness(world_->Render());
    handles_.lamp->SetActive(true);
    const long lit = brightness(world_->Render());
    // The lit box must be more than a fifth brighter: an unlit sum of 1000000 needs a lit one
    // above 1200000.
    EXPECT_GT(lit, unlit * 6 / 5);
}

TEST_F(VisualSceneTest, ParticlesAndTheLabelShowInTheView) {
    const engine::Vec2 sparks = layout_.ScreenOf(layout_.particlesAt);
    const Box around{static_cast<int>(sparks.x) - 60, static_cast<int>(sparks.y) - 60, 120, 120};
    // Strong red and green with weak blue describes a range of yellows, so sparks blended with the
    // scene behind them still count.
    EXPECT_GT(CountPixels(*image_, around, [](const Pixel& p) { return p[0] > 120 && p[1] > 110 && p[2] < 110; }), 100);
    const engine::Vec2 label = layout_.ScreenOf(layout_.labelAt);
    const Box text{static_cast<int>(label.x) - 120, static_cast<int>(label.y) - 20, 240, 40};
    EXPECT_GT(InkPixels(*image_, text, visual_scene::kSky), 300);
}

}  // namespace

/*
 * Builds small canvases, runs a frame to settle them, and checks how a canvas scales to the
 * screen, which items are collected for drawing and in what order, and what a rect mask cuts from
 * drawing and from hits. The draw list tests leave the screen at its default of 540 by 960, so its
 * centre is (270, 480), and their expected corners and clip rects are worked out from that.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/ui_draw_list.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    ScreenMatchMode mode;
    // Screen pixels to a canvas unit: 1080 by 1920 at scale 2 leaves a canvas of 540 by 960.
    float scale;
    Vec2 canvasSize;
    // GoogleTest calls this to print a parameter; without it a failure would show the raw bytes of
    // the struct.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasScaleTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaleTest, CanvasFitsTheScreenCentred) {
    const ScreenCase& c = GetParam();
    UiWorld world;
    world.canvas->SetScreenMatchMode(c.mode);
    world.engine().SetScreen({c.width, c.height, 1});
    world.RunFrames(1);

    EXPECT_FLOAT_EQ(world.canvas->scaleFactor(), c.scale);
    const RectTransform* rect = world.root()->transform().rect();
    EXPECT_EQ(rect->rect().size, c.canvasSize);
    // With Fit on a wide screen, 540 units at scale 1 leave 270 pixels free on both sides, so the
    // centre has to be checked as well as the size.
    EXPECT_EQ(rect->WorldRect().center(), Vec2(c.width, c.height) * 0.5f);
}

// The 1080 by 960 screen is twice as wide as 540 but just 960 high. Fit takes the smaller scale,
// 1, and keeps the canvas at 540 by 960; Expand also takes 1 but widens it to 1080. Matching the
// width takes 2, which leaves 960 / 2 = 480 units of height.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(ScreenCase{"Double", 1080, 1920, ScreenMatchMode::Fit, 2, {540, 960}},
                      ScreenCase{"WideFit", 1080, 960, ScreenMatchMode::Fit, 1, {540, 960}},
                      ScreenCase{"WideExpand", 1080, 960, ScreenMatchMode::Expand, 1, {1080, 960}},
                      ScreenCase{"MatchWidth", 1080, 960, ScreenMatchMode::MatchWidthOrHeight, 2, {540, 480}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(UiDrawList, ItemsComeInDrawOrderWithTintAndGroupAlpha) {
    UiWorld world;
    // Created first but with sorting order 3, so its popup has to come last in the list.
    Canvas* top = UiBuilder::CreateCanvas(world.engine(), "Top", 3);
    Image* popup = UiBuilder::CreatePanel(top->gameObject(), "Popup", {0, 0}, {1, 1}, Vec4(100), Color{0, 0, 0, 0.5f});
    Image* panel = UiBuilder::CreatePanel(world.root(), "Panel", {0, 0}, {1, 1}, Vec4(0), Color{1, 0, 0, 1});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Button* button = UiBuilder::CreateButton(panel->gameObject(), "Buy", "Buy", {200, 80});
    button->SetInteractable(false);
    Image* hidden = UiBuilder::CreateImage(panel->gameObject(), "Hidden", nullptr, {10, 10}, Color::Clear());
    world.RunFrames(1);

    const auto items = CollectUiDrawList(world.engine());
    ASSERT_EQ(items.size(), 4u) << "the clear image is not drawn";
    EXPECT_EQ(items[0].image, panel);
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(items[1].image, button->targetGraphic.get());
    const Color disabled = button->colors.disabledColor;
    // The disabled state goes into the tint, whose alpha is also halved by the group on the panel
    // above the button.
    EXPECT_EQ(items[1].tint, (Color{disabled.r, disabled.g, disabled.b, disabled.a * 0.5f}));
    EXPECT_EQ(items[2].kind, UiDrawKind::Label);
    EXPECT_EQ(items[2].label->text(), "Buy");
    EXPECT_EQ(items[3].image, popup);
    EXPECT_EQ(items[3].sortingOrder, 3);
    // A margin of 100 on all sides of 540 by 960 leaves (100, 100) to (440, 860).
    EXPECT_EQ(items[3].corners[0], Vec2(100, 100));
    EXPECT_EQ(items[3].corners[2], Vec2(440, 860));
    (void)hidden;
}

TEST(UiDrawList, RectMaskClipsDrawingAndHits) {
    UiWorld world;
    Image* view = UiBuilder::CreatePanelAt(world.root(), "View", {0.5f, 0.5f}, {0, 0}, {200, 200}, Color::White());
    view->gameObject()->AddComponent<RectMask2D>();
    // Inside reaches from 40 to 140 above the centre, while the mask ends at 100. So a press at
    // 120 is on the image but cut off, and one at 60 hits.
    Image* inside = UiBuilder::CreatePanelAt(view->gameObject(), "Inside", {0.5f, 0.5f}, {0, 90}, {100, 100}, Color::White());
    Image* outside = UiBuilder::CreatePanelAt(view->gameObject(), "Outside", {0.5f, 0.5f}, {0, 400}, {100, 100}, Color::White());
    world.RunFrames(1);

    const auto items = CollectUiDrawList(world.engine());
    // View and Inside remain; Outside starts at 350 above the centre, wholly past the mask, and is
    // left out.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].image, inside);
    EXPECT_TRUE(items[1].clipped);
    // The view is 200 wide and high around (270, 480), so it starts 100 before the centre on both
    // axes.
    EXPECT_EQ(items[1].clipRect.min, Vec2(170, 380));
    EXPECT_EQ(items[1].clipRect.size, Vec2(200, 200));

    auto* events = EventSystem::current();
    EXPECT_EQ(events->RaycastAll({270, 480 + 120}), std::vector<GameObject*>{}) << "the part of Inside past the mask";
    EXPECT_EQ(events->RaycastAll({270, 480 + 400}), std::vector<GameObject*>{});
    // View lies under this point too; the topmost object comes first in the hits.
    EXPECT_EQ(events->RaycastAll({270, 480 + 60}).front(), inside->gameObject());
    (void)outside;
}

}  // namespace

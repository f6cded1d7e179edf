/*
 * Checks how canvases are sized to the screen and what CollectUiDrawList returns: which items, in
 * what order, with which colours, corners and clip rectangles. Tests build a small hierarchy in a
 * UiWorld and run one frame before reading results. Two of them also raycast at chosen points, so
 * that drawing and pointer hits are held to the same order and the same mask. Positions are in
 * screen pixels with y upwards, and the expected numbers follow from a 540 by 960 screen unless a
 * test sets another.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/on_top_in_panel.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/ui_draw_list.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// One screen size and match mode, with the scale and canvas size expected from it. For 1080 by 960
// the width ratio to 540 by 960 is 2 and the height ratio 1: Fit and Expand take the smaller, 1,
// and Expand widens the canvas to 1080, while MatchWidthOrHeight takes 2 here and leaves 960 / 2 =
// 480 of height.
struct ScreenCase {
    const char* name;
    int width, height;
    ScreenMatchMode mode;
    float scale;
    Vec2 canvasSize;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
    // instead of its raw bytes.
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
    // The size above is in canvas units, but the centre is in screen pixels: for MatchWidth a 540
    // by 480 canvas is centred on (540, 480).
    EXPECT_EQ(rect->WorldRect().center(), Vec2(c.width, c.height) * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(ScreenCase{"Double", 1080, 1920, ScreenMatchMode::Fit, 2, {540, 960}},
                      ScreenCase{"WideFit", 1080, 960, ScreenMatchMode::Fit, 1, {540, 960}},
                      ScreenCase{"WideExpand", 1080, 960, ScreenMatchMode::Expand, 1, {1080, 960}},
                      ScreenCase{"MatchWidth", 1080, 960, ScreenMatchMode::MatchWidthOrHeight, 2, {540, 480}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(UiDrawList, ItemsComeInDrawOrderWithTintAndGroupAlpha) {
    UiWorld world;
    // Created before the panel yet expected last in the list, since its sorting order of 3
    // outranks creation order.
    Canvas* top = UiBuilder::CreateCanvas(world.engine(), "Top", 3);
    Image* popup = UiBuilder::CreatePanel(top->gameObject(), "Popup", {0, 0}, {1, 1}, Vec4(100), Color{0, 0, 0, 0.5f});
    Image* panel = UiBuilder::CreatePanel(world.root(), "Panel", {0, 0}, {1, 1}, Vec4(0), Color{1, 0, 0, 1});
    // The group's alpha multiplies into everything beneath it: the panel's own 1 becomes 0.5, and
    // the button's disabled tint has its alpha halved as well.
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
    EXPECT_EQ(items[1].tint, (Color{disabled.r, disabled.g, disabled.b, disabled.a * 0.5f}));
    EXPECT_EQ(items[2].kind, UiDrawKind::Label);
    EXPECT_EQ(items[2].label->text(), "Buy");
    EXPECT_EQ(items[3].image, popup);
    EXPECT_EQ(items[3].sortingOrder, 3);
    // Insets of 100 on each side of 540 by 960 leave a rectangle from (100, 100) to (440, 860);
    // corners 0 and 2 are diagonally opposite.
    EXPECT_EQ(items[3].corners[0], Vec2(100, 100));
    EXPECT_EQ(items[3].corners[2], Vec2(440, 860));
    (void)hidden;
}

// A lifted object draws after the rest of its top-level panel, still clipped
// there, and under the panels that come after that one; the pointer agrees.
TEST(UiDrawList, ALiftedSubtreeDrawsOverItsPanelButUnderLaterPanels) {
    UiWorld world;
    Image* panel = UiBuilder::CreatePanel(world.root(), "Panel", {0, 0}, {1, 1}, Vec4(0), Color::White());
    panel->gameObject()->AddComponent<RectMask2D>();
    Image* first = UiBuilder::CreatePanelAt(panel->gameObject(), "First", {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::White());
    Image* hand = UiBuilder::CreatePanelAt(first->gameObject(), "Hand", {0.5f, 0.5f}, {0, 0}, {40, 40}, Color::White());
    // Hand is a child of First, so plain hierarchy order would put it before Second; the component
    // moves it behind Second in the list, but not past Window, which belongs to a later top-level
    // panel.
    hand->gameObject()->AddComponent<OnTopInPanel>();
    Image* second = UiBuilder::CreatePanelAt(panel->gameObject(), "Second", {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::White());
    Image* window = UiBuilder::CreatePanelAt(world.root(), "Window", {0.5f, 0.5f}, {0, 0}, {60, 60}, Color::White());
    world.RunFrames(1);

    auto order = [&] {
        std::vector<const Image*> images;
        for (const UiDrawItem& item : CollectUiDrawList(world.engine())) images.push_back(item.image);
        return images;
    };
    EXPECT_EQ(order(), (std::vector<const Image*>{panel, first, second, hand, window}));
    EXPECT_TRUE(CollectUiDrawList(world.engine())[3].clipped) << "the panel's mask still clips the hand";
    const auto* events = world.engine().GetSystem<EventSystem>();
    // The screen's centre lies inside all five rectangles, so the order of the hits depends on
    // stacking alone.
    const auto hits = events->RaycastAll({270, 480});
    ASSERT_GE(hits.size(), 3u);
    EXPECT_EQ(hits[0], window->gameObject());
    EXPECT_EQ(hits[1], hand->gameObject()) << "hit above the second row, as drawn";

    // No frame runs between this and the next collection, so the list must reflect the switch at
    // once.
    hand->gameObject()->GetComponent<OnTopInPanel>()->SetEnabled(false);
    EXPECT_EQ(order(), (std::vector<const Image*>{panel, first, hand, second, window})) << "off, it draws in place";
}

TEST(UiDrawList, RectMaskClipsDrawingAndHits) {
    UiWorld world;
    Image* view = UiBuilder::CreatePanelAt(world.root(), "View", {0.5f, 0.5f}, {0, 0}, {200, 200}, Color::White());
    view->gameObject()->AddComponent<RectMask2D>();
    // Inside spans y 520 to 620 while the mask ends at 580, so it is cut but still listed. Outside
    // spans 830 to 930, wholly past the mask, and gets no item.
    Image* inside = UiBuilder::CreatePanelAt(view->gameObject(), "Inside", {0.5f, 0.5f}, {0, 90}, {100, 100}, Color::White());
    Image* outside = UiBuilder::CreatePanelAt(view->gameObject(), "Outside", {0.5f, 0.5f}, {0, 400}, {100, 100}, Color::White());
    world.RunFrames(1);

    const auto items = CollectUiDrawList(world.engine());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].image, inside);
    EXPECT_TRUE(items[1].clipped);
    // A 200 by 200 view centred on (270, 480) starts at (270 - 100, 480 - 100).
    EXPECT_EQ(items[1].clipRect.min, Vec2(170, 380));
    EXPECT_EQ(items[1].clipRect.size, Vec2(200, 200));

    auto* events = EventSystem::current();
    // y = 600 is within Inside's own rectangle but beyond the mask's top edge at 580; y = 540
    // further down is within both and hits.
    EXPECT_EQ(events->RaycastAll({270, 480 + 120}), std::vector<GameObject*>{}) << "the part of Inside past the mask";
    EXPECT_EQ(events->RaycastAll({270, 480 + 400}), std::vector<GameObject*>{});
    EXPECT_EQ(events->RaycastAll({270, 480 + 60}).front(), inside->gameObject());
    (void)outside;
}

}  // namespace

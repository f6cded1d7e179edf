/*
 * Builds small UI trees in a UiWorld, lets the layout components place the rows, and compares the
 * resulting rectangles with sums worked out by hand. Setters and row changes take effect when a
 * frame runs, so the tests call RunFrames before they measure, except where they force a rebuild
 * of one subtree. World rectangles have y growing upwards, so rows stacked downwards are checked
 * from the top edge by subtraction.
 */
#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// The 10 by 10 start size differs from the heights the tests ask for, so a row that measures its
// preferred height got it from the layout pass and not from its creation.
RectTransform* AddRow(GameObject* parent, const std::string& name, float height) {
    RectTransform* row = UiBuilder::CreateRect(parent, name, {10, 10});
    row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(height);
    return row;
}

TEST(Layout, VerticalGroupStacksActiveRowsWithPaddingAndSpacing) {
    UiWorld world;
    Image* panel = UiBuilder::CreatePanelAt(world.root(), "Panel", {0.5f, 0.5f}, {0, 0}, {300, 500}, Color::White());
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    RectTransform* first = AddRow(panel->gameObject(), "First", 50);
    RectTransform* hidden = AddRow(panel->gameObject(), "Hidden", 60);
    RectTransform* third = AddRow(panel->gameObject(), "Third", 70);
    // An inactive row must take neither height nor spacing: the third row starts 20 + 50 + 5 = 75
    // below the top, and 60 + 5 lower once this row is shown again.
    hidden->gameObject()->SetActive(false);
    world.RunFrames(1);

    const Rect area = panel->gameObject()->transform().rect()->WorldRect();
    const float top = area.max().y;
    const Rect a = first->WorldRect();
    const Rect c = third->WorldRect();
    EXPECT_FLOAT_EQ(a.max().y, top - 20);
    EXPECT_FLOAT_EQ(a.size.y, 50);
    EXPECT_FLOAT_EQ(c.max().y, top - 20 - 50 - 5);
    EXPECT_FLOAT_EQ(c.size.y, 70);
    EXPECT_FLOAT_EQ(a.min.x, area.min.x + 10);
    // The left and right padding of 10 each leave 280 of the panel's 300.
    EXPECT_FLOAT_EQ(a.size.x, 280);

    hidden->gameObject()->SetActive(true);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(third->WorldRect().max().y, top - 20 - 50 - 5 - 60 - 5);
}

TEST(Layout, HorizontalGroupSharesSpareWidthByFlexibility) {
    UiWorld world;
    RectTransform* bar = UiBuilder::CreateRect(world.root(), "Bar", {400, 100});
    bar->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
    RectTransform* fixed = UiBuilder::CreateRect(bar->gameObject(), "Fixed", {10, 10});
    fixed->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform* stretchy = UiBuilder::CreateRect(bar->gameObject(), "Stretchy", {10, 10});
    stretchy->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    // The fixed child takes its preferred 100 of the 400, and the remaining 300 go to the only
    // child with a flexible width.
    world.RunFrames(1);

    EXPECT_FLOAT_EQ(fixed->rect().size.x, 100);
    EXPECT_FLOAT_EQ(stretchy->rect().size.x, 300);
    EXPECT_FLOAT_EQ(stretchy->WorldRect().min.x, fixed->WorldRect().max().x);
    EXPECT_FLOAT_EQ(fixed->rect().size.y, 100) << "controlled and expanded across the row";
}

TEST(Layout, ForceRebuildLayoutImmediateSizesTheContentAtOnce) {
    UiWorld world;
    auto list = UiBuilder::CreateScrollList(world.root(), "List", {0, 0}, {1, 1}, Vec4(0), 4);
    AddRow(list.content->gameObject(), "A", 40);
    world.RunFrames(1);
    ASSERT_FLOAT_EQ(list.content->rect().size.y, 40);

    RectTransform* b = AddRow(list.content->gameObject(), "B", 60);
    // No frame runs between adding the row and measuring, so the new height of 40 + 4 + 60 = 104
    // can only come from this call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list.content);
    EXPECT_FLOAT_EQ(list.content->rect().size.y, 104);
    EXPECT_FLOAT_EQ(b->WorldRect().max().y, list.content->WorldRect().max().y - 44);

    b->gameObject()->SetActive(false);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(list.content->rect().size.y, 40) << "the frame rebuilds a layout whose rows changed";
}

TEST(Layout, FitterSizesToAWrappedLabel) {
    UiWorld world;
    RectTransform* box = UiBuilder::CreateRect(world.root(), "Box", {200, 10});
    box->gameObject()->AddComponent<VerticalLayoutGroup>();
    box->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    Label* label = UiBuilder::CreateLabel(box->gameObject(), "Text", "one two three four five six seven", 20, Color::Black());
    world.RunFrames(1);
    const auto lines = label->Layout().lines.size();
    // The exact number of lines is left to the metrics; two or more prove that the text wrapped,
    // so the height check below covers more than a single line.
    EXPECT_GE(lines, 2u);
    EXPECT_FLOAT_EQ(box->rect().size.y, label->preferredHeight());
    EXPECT_FLOAT_EQ(box->rect().size.y, static_cast<float>(lines) * TextMetrics::Current().LineHeight({20, false}));
}

}  // namespace

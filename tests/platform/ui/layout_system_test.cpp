// Change-driven layout: what marks a layout, what an unchanged write costs,
// how many rebuilds a burst of changes makes, and the canvas refit on resize.

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/canvas_system.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/layout_system.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// A running total for the whole world, so tests take it before a change and compare the
// difference.
std::uint64_t Rebuilds(UiWorld& world) { return world.engine().GetSystem<LayoutSystem>()->rebuildCount(); }

// A column that fits its height to two rows: a label row sized by its text
// and a fixed row; next to the column, a label outside every layout.
struct Column {
    explicit Column(UiWorld& world) {
        // The height of 10 does not last: the fitter below replaces it with the preferred height
        // of the rows.
        box = UiBuilder::CreateRect(world.root(), "Box", {200, 10});
        group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
        // Without this, spare height would be shared out among the rows, and they would not keep
        // their preferred heights.
        group->SetChildForceExpandHeight(false);
        box->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        label = UiBuilder::CreateLabel(box->gameObject(), "Text", "one", 20, Color::Black());
        fixed = UiBuilder::CreateRect(box->gameObject(), "Fixed", {10, 10});
        fixedSize = fixed->gameObject()->AddComponent<LayoutElement>();
        // This is the height the group gives the row, in place of the 10 it was created with.
        fixedSize->SetPreferredHeight(30);
        loose = UiBuilder::CreateLabel(world.root(), "Loose", "free", 20, Color::Black());
        // The first layout happens here, so counts taken after construction leave it out.
        world.RunFrames(1);
    }
    RectTransform* box;
    VerticalLayoutGroup* group;
    Label* label;
    RectTransform* fixed;
    LayoutElement* fixedSize;
    Label* loose;
};

struct MarkCase {
    const char* name;
    std::function<void(Column&)> change;
    // How far the rebuild count rises in the frame after the change; 0 means that no layout was
    // touched.
    std::uint64_t rebuilds;
    // Whether the draw revision moves at all. The amount is not checked, as one change may raise
    // it more than once.
    bool redraws;
    friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(LayoutMarkTest, OnlyARealChangeOfWhatALayoutReadsRebuildsIt) {
    const MarkCase& c = GetParam();
    UiWorld world;
    Column column(world);
    // Both baselines come after the column has settled, so whatever follows is due to the change
    // alone.
    const std::uint64_t rebuilds = Rebuilds(world);
    const std::uint64_t drawn = DrawRevision::current();

    c.change(column);
    world.RunFrames(1);
    EXPECT_EQ(Rebuilds(world) - rebuilds, c.rebuilds);
    EXPECT_EQ(DrawRevision::current() != drawn, c.redraws);
}

// The cases fall into three groups. Writing the value already held costs nothing. A change that
// leaves the sizes alone, such as a colour, the alignment or "owe" for "one", redraws without a
// rebuild. A change of something a layout reads does both, with one rebuild. Moving the column
// keeps the rows' places within it, so it costs 0, while widening it may rewrap the text and costs
// 1. A row moved under the loose label counts once, for the column it left.
INSTANTIATE_TEST_SUITE_P(
    Setters, LayoutMarkTest,
    ::testing::Values(
        MarkCase{"SameText", [](Column& c) { c.label->SetText("one"); }, 0, false},
        MarkCase{"LongerText", [](Column& c) { c.label->SetText("one two three four five six seven eight"); }, 1, true},
        MarkCase{"TextOfTheSameSize", [](Column& c) { c.label->SetText("owe"); }, 0, true},
        MarkCase{"AlignmentOnlyRedraws", [](Column& c) { c.label->SetAlignment(TextAnchor::LowerRight); }, 0, true},
        MarkCase{"ColourOnlyRedraws", [](Column& c) { c.label->SetColor(Color::White()); }, 0, true},
        MarkCase{"SameColour", [](Column& c) { c.label->SetColor(Color::Black()); }, 0, false},
        MarkCase{"BiggerFont", [](Column& c) { c.label->SetFontSize(30); }, 1, true},
        MarkCase{"SameSpacing", [](Column& c) { c.group->SetSpacing(0); }, 0, false},
        MarkCase{"NewSpacing", [](Column& c) { c.group->SetSpacing(8); }, 1, true},
        MarkCase{"SamePreferredHeight", [](Column& c) { c.fixedSize->SetPreferredHeight(30); }, 0, false},
        MarkCase{"NewPreferredHeight", [](Column& c) { c.fixedSize->SetPreferredHeight(40); }, 1, true},
        MarkCase{"RowHidden", [](Column& c) { c.fixed->gameObject()->SetActive(false); }, 1, true},
        MarkCase{"RowLeavesTheLayout", [](Column& c) { c.fixedSize->SetIgnoreLayout(true); }, 1, true},
        MarkCase{"RowMovedOutOfTheColumn", [](Column& c) { c.fixed->gameObject()->SetParent(c.loose->gameObject()); }, 1,
                 true},
        MarkCase{"RowsSwapped", [](Column& c) { c.fixed->gameObject()->SetAsFirstSibling(); }, 1, true},
        MarkCase{"ColumnMovedOnly", [](Column& c) { c.box->SetAnchoredPosition({40, 40}); }, 0, true},
        MarkCase{"ColumnWidened", [](Column& c) { c.box->SetSizeDelta({300, c.box->sizeDelta().y}); }, 1, true},
        MarkCase{"LabelOutsideEveryLayout", [](Column& c) { c.loose->SetText("a much longer text than before"); }, 0,
                 true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LayoutSystem, TheRebuiltColumnFollowsTheChange) {
    UiWorld world;
    Column column(world);
    const float oneLine = column.box->rect().size.y;
    column.label->SetText("one two three four five six seven eight nine ten eleven twelve");
    world.RunFrames(1);
    const float lines = static_cast<float>(column.label->Layout().lines.size());
    // The growth below means something only if the text really wrapped.
    ASSERT_GE(lines, 2);
    // The fixed row keeps its height, so the column grows by the extra lines alone: three lines of
    // text add two line heights.
    EXPECT_FLOAT_EQ(column.box->rect().size.y, oneLine + (lines - 1) * TextMetrics::Current().LineHeight({20, false}));
    // Y grows upwards, so min.y is the bottom edge. The fixed row is last in the column and has to
    // end where the column ends.
    EXPECT_FLOAT_EQ(column.fixed->WorldRect().min.y, column.box->WorldRect().min.y) << "the fixed row moved down";
}

TEST(LayoutSystem, ABurstOfChangesInNestedLayoutsRebuildsTheRootOnce) {
    UiWorld world;
    auto list = UiBuilder::CreateScrollList(world.root(), "List", {0, 0}, {1, 1}, Vec4(0), 4);
    std::vector<Label*> labels;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) {
        // The rows are layouts inside the list's own layout, so a taller label changes its row,
        // and through the row the list.
        RectTransform* row = UiBuilder::CreateRect(list.content->gameObject(), "Row" + std::to_string(i), {10, 10});
        auto* rowGroup = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        rowGroup->SetChildForceExpandWidth(false);
        rowGroup->SetChildForceExpandHeight(false);
        labels.push_back(UiBuilder::CreateLabel(row->gameObject(), "Text", "row", 20, Color::Black()));
        rows.push_back(row);
    }
    world.RunFrames(1);
    const std::uint64_t rebuilds = Rebuilds(world);

    // Five changes in four rows. A rebuild for each change would count 5 and one for each row 4;
    // sharing the outermost layout makes it 1.
    for (Label* label : labels) label->SetText("a taller row of text");
    labels[2]->SetFontSize(40);
    world.RunFrames(1);
    EXPECT_EQ(Rebuilds(world) - rebuilds, 1u) << "every change climbs to the same root";

    // What a full rebuild from scratch gives.
    std::vector<Rect> placed;
    // Copied before the forced rebuild, which lays out the same rects again.
    for (RectTransform* row : rows) placed.push_back(row->WorldRect());
    // Serves as the reference: if the single rebuild had missed a row, its place or size would now
    // differ from the copy.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list.content);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->WorldRect().min, placed[i].min) << "row " << i;
        EXPECT_EQ(rows[i]->WorldRect().size, placed[i].size) << "row " << i;
    }
    // Row 2 got the font of size 40. This shows that its change took part, and that the comparison
    // was not between untouched rows.
    EXPECT_GT(rows[2]->rect().size.y, rows[1]->rect().size.y);
}

TEST(LayoutSystem, ARowMovedToAnotherColumnInTheFrameItAppearedIsLaidOutThere) {
    UiWorld world;
    Column first(world);
    Column second(world);
    // Already includes the second column's own label and its own fixed row of 30.
    const float height = second.box->rect().size.y;
    // Hidden and settled first, so that showing the row again is a real change.
    first.fixed->gameObject()->SetActive(false);
    world.RunFrames(1);

    // Showing the row concerns the first column, but by the time the frame runs it belongs to the
    // second. The layout has to go by the parent it has then, not the one it had when it appeared.
    first.fixed->gameObject()->SetActive(true);
    first.fixed->gameObject()->SetParent(second.box->gameObject(), false);
    world.RunFrames(1);
    // The moved row brings its preferred 30, with no spacing between the rows.
    EXPECT_FLOAT_EQ(second.box->rect().size.y, height + 30);
    // Its fixed row is gone, so the label alone makes up the height.
    EXPECT_FLOAT_EQ(first.box->rect().size.y, first.label->preferredHeight());
}

TEST(LayoutSystem, IdleFramesDoNoLayoutWorkAndDrawNothingNew) {
    UiWorld world;
    Column column(world);
    auto list = UiBuilder::CreateScrollList(world.root(), "List", {0, 0}, {1, 1}, Vec4(0), 4);
    UiBuilder::CreateLabel(list.content->gameObject(), "Row", "row", 20, Color::Black());
    // Lets the new list and its row settle, so that the idle frames below start from a finished
    // layout.
    world.RunFrames(2);
    const std::uint64_t rebuilds = Rebuilds(world);
    const std::uint64_t drawn = DrawRevision::current();

    world.RunFrames(30);
    EXPECT_EQ(Rebuilds(world), rebuilds);
    EXPECT_EQ(DrawRevision::current(), drawn);

    // Writing the values they already have, every frame, is just as idle.
    for (int i = 0; i < 10; ++i) {
        column.label->SetText("one");
        // Read back rather than written as the first {200, 10}, since the fitter has set another
        // height and the old one would be a real change.
        column.box->SetSizeDelta(column.box->sizeDelta());
        world.RunFrames(1);
    }
    EXPECT_EQ(Rebuilds(world), rebuilds);
    EXPECT_EQ(DrawRevision::current(), drawn);
}

TEST(LayoutSystem, ChangesWhileHiddenAreLaidOutOnShowing) {
    UiWorld world;
    Column column(world);
    column.box->gameObject()->SetActive(false);
    // Hiding the column gets a frame of its own, so that nothing it causes is counted below.
    world.RunFrames(1);
    const std::uint64_t rebuilds = Rebuilds(world);
    // Nothing is laid out now, yet the change must not be lost: it has to take effect when the
    // column is shown.
    column.fixedSize->SetPreferredHeight(90);
    world.RunFrames(3);
    EXPECT_EQ(Rebuilds(world), rebuilds) << "a hidden layout waits";

    column.box->gameObject()->SetActive(true);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(column.fixed->rect().size.y, 90);
    // The label and the changed row together, which shows that the column itself was refitted and
    // not just the row.
    EXPECT_FLOAT_EQ(column.box->rect().size.y, column.label->preferredHeight() + 90);
}

TEST(CanvasSystem, CanvasesRefitOnANewScreenOnly) {
    UiWorld world;
    auto list = UiBuilder::CreateScrollList(world.root(), "List", {0, 0}, {1, 1}, Vec4(0), 0);
    Label* row = UiBuilder::CreateLabel(list.content->gameObject(), "Row", "a row long enough to wrap on a narrow screen"
                                        " and to keep going for a while", 20, Color::Black());
    // Expand lets a wider screen widen the canvas. With Fit it would keep its width, and the row
    // would have no reason to rewrap.
    world.canvas->SetScreenMatchMode(ScreenMatchMode::Expand);
    world.RunFrames(1);
    auto* canvases = world.engine().GetSystem<CanvasSystem>();
    const int refits = canvases->refitCount();
    // Taken before the resize, to compare with the height after it.
    const float tall = row->gameObject()->transform().rect()->rect().size.y;

    // Passes the screen it already has, so the call itself must notice that nothing changed.
    world.engine().SetScreen(world.engine().screen());
    world.RunFrames(5);
    EXPECT_EQ(canvases->refitCount(), refits) << "the same screen again is no change";

    world.engine().SetScreen({1080, 960, 1});
    // Checked before a frame runs: the refit happens within SetScreen, while the layouts follow in
    // the next frame.
    EXPECT_EQ(canvases->refitCount(), refits + 1);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(world.root()->transform().rect()->rect().size.x, 1080);
    EXPECT_FLOAT_EQ(list.content->rect().size.x, 1080) << "the stretched list follows the canvas";
    EXPECT_LT(row->gameObject()->transform().rect()->rect().size.y, tall) << "the row rewrapped on the wider canvas";
    // The list holds this single row without padding, so its height is the row's own.
    EXPECT_FLOAT_EQ(list.content->rect().size.y, row->preferredHeight());
}

}  // namespace

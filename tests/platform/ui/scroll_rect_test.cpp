/*
 * Drives a scroll list of twenty buttons with simulated drags, releases and wheel turns, and reads
 * the result from the content's anchored y position. That position is 0 with the list at its top
 * and grows as the list scrolls down, up to the content height minus the view height, 2190 - 760 =
 * 1430. Input is queued on the world and handled when frames run, so each step is followed by
 * RunFrames or Advance before the checks.
 */
#include <gtest/gtest.h>

#include "platform/ui/layout_element.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;
using Events = std::vector<std::string>;

namespace {

constexpr int kRows = 20;
constexpr float kRowHeight = 100;
constexpr float kSpacing = 10;
constexpr float kContentHeight = kRows * kRowHeight + (kRows - 1) * kSpacing;  // 2190
constexpr float kViewHeight = 960 - 2 * 100;                                   // 760

struct ListWorld : UiWorld {
    ListWorld() {
        list = UiBuilder::CreateScrollList(root(), "List", {0, 0}, {1, 1}, {20, 100, 20, 100}, kSpacing);
        for (int i = 0; i < kRows; ++i) {
            // The button is created with no size of its own; its height comes from the
            // LayoutElement added next.
            auto row = MakeButton(list.content->gameObject(), "Row" + std::to_string(i), {0, 0}, {0, 0});
            row.button->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(kRowHeight);
            rows.push_back(row);
        }
        // One frame lays out the rows, so that tests can take their centres and the content height
        // straight after construction.
        RunFrames(1);
    }
    float contentY() const { return list.content->anchoredPosition().y; }

    ScrollList list;
    std::vector<CountedButton> rows;
};

TEST(ScrollRect, DragStartingOnARowScrollsAndCancelsItsClick) {
    ListWorld world;
    ASSERT_FLOAT_EQ(world.list.content->rect().size.y, kContentHeight);
    const Vec2 start = world.CenterOf(world.rows[2].button->gameObject());

    world.PointerDown(start);
    world.RunFrames(1);
    world.DragTo(start, start + Vec2(0, 200), 10);  // the drag begins 20 px in, past the threshold
    // Ten steps of 20 px cover the 200, and the first is spent on starting the drag, which leaves
    // 180 of movement.
    EXPECT_NEAR(world.contentY(), 180, 0.5f);
    world.PointerUp(start + Vec2(0, 200));
    world.RunFrames(1);

    // The row still hears its release, but no click follows, because the press turned into a drag.
    EXPECT_EQ(*world.rows[2].events, (Events{"Row2 down", "Row2 up"}));
}

TEST(ScrollRect, InertiaGlidesSlowerAndStopMovementStops) {
    ListWorld world;
    const Vec2 start = world.CenterOf(world.rows[1].button->gameObject());
    world.PointerDown(start);
    world.RunFrames(1);
    world.DragTo(start, start + Vec2(0, 300), 6);
    world.PointerUp(start + Vec2(0, 300));
    world.RunFrames(1);

    const float speedAfterRelease = world.list.scrollRect->velocity.y;
    EXPECT_GT(speedAfterRelease, 500);
    // Taken after the release, so further movement comes from inertia alone and not from the
    // pointer.
    const float before = world.contentY();
    world.RunFrames(10);
    EXPECT_GT(world.contentY(), before);
    EXPECT_LT(world.list.scrollRect->velocity.y, speedAfterRelease);
    EXPECT_GT(world.list.scrollRect->velocity.y, 0);

    world.list.scrollRect->StopMovement();
    const float stopped = world.contentY();
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(world.contentY(), stopped);
}

TEST(ScrollRect, ElasticContentSpringsBackInsideTheView) {
    ListWorld world;
    // The setter takes both axes, so the current x is passed back to move only y.
    world.list.content->SetAnchoredPosition({world.list.content->anchoredPosition().x, -150});  // pulled past the top
    world.Advance(2);
    EXPECT_NEAR(world.contentY(), 0, 0.5f);
}

TEST(ScrollRect, VerticalNormalizedPositionRoundTrips) {
    ListWorld world;
    ScrollRect& scroll = *world.list.scrollRect;
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(world.contentY(), kContentHeight - kViewHeight, 0.01f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);

    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);
    // Position 1 is the top and 0 the bottom, so 0.25 means three quarters of the way down: 1430 *
    // 0.75 = 1072.5.
    EXPECT_NEAR(world.contentY(), (kContentHeight - kViewHeight) * 0.75f, 0.01f);
}

TEST(ScrollRect, WheelScrollsTheViewUnderTheMouseAndDisabledViewsIgnoreIt) {
    ListWorld world;
    // The wheel acts on the view under the mouse, so the pointer is placed over the list before
    // scrolling.
    world.input().MouseMove({270, 480});
    world.input().Scroll(-2);  // towards the player: further down the list
    world.RunFrames(1);
    EXPECT_NEAR(world.contentY(), 2 * world.list.scrollRect->scrollSensitivity, 0.01f);

    world.list.scrollRect->SetEnabled(false);
    const float before = world.contentY();
    world.input().Scroll(-2);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(world.contentY(), before);
}

}  // namespace

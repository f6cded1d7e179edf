/*
 * Checks the geometry behind filled and sliced images. The fill tests compare the corners, area or
 * centre of the returned polygon with the share of a square it should cover; the slice tests
 * compare the cells of a bordered image with the sizes its border leaves over. The y axis points
 * up throughout.
 */
#include "platform/sdl/image_geometry.hpp"

#include <gtest/gtest.h>

namespace {

using engine::FillMethod;
using engine::Rect;
using engine::Vec2;
using engine::sdl::FillPolygon;
using engine::sdl::SlicedCells;

// Area of a fan from the first point (radial fills) or of a quad.
float Area(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Each step adds the cross product of two neighbouring corners, closing from the last to
        // the first. The sum is twice the area, negative for one winding, hence the absolute
        // value.
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

Vec2 Centroid(const std::vector<Vec2>& polygon) {
    Vec2 sum(0);
    for (const Vec2& p : polygon) sum += p;
    // This is the mean of the corners, not the true centre of area; the tests use only its signs.
    // The polygon must not be empty.
    return sum / static_cast<float>(polygon.size());
}

// A rectangle is given as corner and size, so this one runs from -50 to 50 on both axes.
const Rect kSquare{Vec2(-50), Vec2(100)};

TEST(FillPolygon, LinearFillsShortenTheRectangleFromTheirOrigin) {
    // Corners 0 and 2 are the lower left and the upper right. Filling 0.6 of 100 from the left
    // ends at -50 + 60 = 10; from the right it starts at 50 - 60 = -10.
    const auto left = FillPolygon(kSquare, FillMethod::Horizontal, engine::kFillLeft, true, 0.6f);
    EXPECT_FLOAT_EQ(left[0].x, -50);
    EXPECT_FLOAT_EQ(left[2].x, 10);
    const auto right = FillPolygon(kSquare, FillMethod::Horizontal, engine::kFillRight, true, 0.6f);
    EXPECT_FLOAT_EQ(right[0].x, -10);
    EXPECT_FLOAT_EQ(right[2].x, 50);
    const auto top = FillPolygon(kSquare, FillMethod::Vertical, engine::kFillTop, true, 0.25f);
    EXPECT_FLOAT_EQ(top[0].y, 25);
    EXPECT_FLOAT_EQ(top[2].y, 50);
}

TEST(FillPolygon, NothingShowsAtZero) {
    EXPECT_TRUE(FillPolygon(kSquare, FillMethod::Horizontal, 0, true, 0).empty());
    EXPECT_TRUE(FillPolygon(kSquare, FillMethod::Radial360, 0, true, 0).empty());
}

TEST(FillPolygon, RadialFillCoversItsShareOfASquare) {
    // On a square, every eighth of a turn from an edge's middle covers an eighth of the area.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        for (int origin = 0; origin < 4; ++origin) {
            // The direction alternates with the origin, so both directions are covered.
            const auto polygon = FillPolygon(kSquare, FillMethod::Radial360, origin, origin % 2 == 0, amount);
            EXPECT_NEAR(Area(polygon), amount * 100 * 100, 1.0f) << "amount " << amount << " origin " << origin;
        }
    }
}

TEST(FillPolygon, RadialFillTurnsTheWayItIsTold) {
    // A clockwise quarter from the top covers the upper right, a counter-clockwise one the upper
    // left; clockwise from the bottom covers the lower left.
    const Vec2 clockwise = Centroid(FillPolygon(kSquare, FillMethod::Radial360, engine::kRadialTop, true, 0.25f));
    const Vec2 counter = Centroid(FillPolygon(kSquare, FillMethod::Radial360, engine::kRadialTop, false, 0.25f));
    EXPECT_GT(clockwise.x, 0);
    EXPECT_LT(counter.x, 0);
    EXPECT_GT(clockwise.y, 0);
    const Vec2 fromBottom = Centroid(FillPolygon(kSquare, FillMethod::Radial360, engine::kRadialBottom, true, 0.25f));
    EXPECT_LT(fromBottom.x, 0);
    EXPECT_LT(fromBottom.y, 0);
}

TEST(SlicedCells, CornersKeepTheBorderAndTheMiddleStretches) {
    // Cells run row by row from the lower left. A border of 10 on a 40-pixel image is 10 / 40 =
    // 0.25 of the source, and leaves 200 - 20 by 100 - 20 for the middle.
    const auto cells = SlicedCells(Rect{Vec2(0), Vec2(200, 100)}, Vec2(40), engine::Vec4(10, 10, 10, 10));
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0].local.size, Vec2(10, 10));
    EXPECT_FLOAT_EQ(cells[0].source.size.x, 0.25f);
    EXPECT_EQ(cells[4].local.size, Vec2(180, 80));
    EXPECT_FLOAT_EQ(cells[4].source.size.x, 0.5f);
    EXPECT_EQ(cells[8].local.min, Vec2(190, 90));
}

TEST(SlicedCells, BordersShrinkWhenTheRectangleIsSmaller) {
    // The two side borders need 20 but have 10, so both are halved to 5 and the middle disappears.
    const auto cells = SlicedCells(Rect{Vec2(0), Vec2(10, 100)}, Vec2(40), engine::Vec4(10, 0, 10, 0));
    ASSERT_EQ(cells.size(), 2u);  // left and right columns only; no middle, no rows of border
    EXPECT_FLOAT_EQ(cells[0].local.size.x, 5);
    EXPECT_FLOAT_EQ(cells[1].local.min.x, 5);
}

}  // namespace

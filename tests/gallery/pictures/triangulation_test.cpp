/*
 * Checks how outlines, strokes and regions with holes are cut into triangles, and how areas are
 * clipped to a box. The tests mostly compare areas instead of exact triangles, so the way a shape
 * is cut may change as long as it covers the same surface. CoveredArea adds up the triangles of a
 * result and also fails the test on a wrong winding, while OutlineArea or a number worked out by
 * hand gives the expected value. Triangle counts are pinned where the shape determines them.
 */
#include "gallery/pictures/triangulation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "gallery/pictures/plane_geometry.hpp"

namespace gallery {
namespace {

using engine::Vec2;

// Cross product of the edges a-b and a-c. It is positive for a counter-clockwise turn, zero for
// points on one line and negative for a clockwise turn: (0, 0), (1, 0), (0, 1) gives 1.
float TwiceArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Shoelace formula, with the last point joined to the first. The absolute value makes it
// independent of the winding. It holds only for outlines that do not cross themselves: for the bow
// tie (0, 0), (2, 2), (2, 0), (0, 2) the two halves cancel to 0.
float OutlineArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum) * 0.5f;
}

// Sum of the triangle areas; fails the test on a triangle that is not counter-clockwise.
float CoveredArea(const Triangulation& t) {
    float sum = 0;
    for (std::size_t i = 0; i < t.indices.size(); i += 3) {
        // Indices come in groups of three, each pointing into t.points.
        const float twice = TwiceArea(t.points[t.indices[i]], t.points[t.indices[i + 1]], t.points[t.indices[i + 2]]);
        EXPECT_GT(twice, 0) << "triangle " << i / 3 << " is not counter-clockwise";
        sum += twice * 0.5f;
    }
    return sum;
}

// Alternates between the two radii at equal angles, counter-clockwise from the positive x axis.
// Five tips give 10 points, 36 degrees apart, and the inner ones are the concave corners.
std::vector<Vec2> Star(int tips, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return points;
}

struct PolygonCase {
    std::string name;
    std::vector<Vec2> outline;
};

class ConcavePolygon : public ::testing::TestWithParam<PolygonCase> {};

// A simple outline of n corners always splits into n - 2 triangles, so the 10-point star gives 8.
// This holds because none of the shapes has repeated or collinear points, which would be dropped.
// The area tolerance is relative, since the shapes range from a few units to hundreds.
TEST_P(ConcavePolygon, GivesNMinusTwoTrianglesCoveringItsAreaInEitherWinding) {
    std::vector<Vec2> outline = GetParam().outline;
    for (bool reversed : {false, true}) {
        if (reversed) std::reverse(outline.begin(), outline.end());
        const Triangulation t = TriangulatePolygon(outline);
        EXPECT_TRUE(t.simple);
        EXPECT_EQ(t.TriangleCount(), outline.size() - 2) << (reversed ? "reversed" : "as given");
        EXPECT_NEAR(CoveredArea(t), OutlineArea(outline), 1e-3f * OutlineArea(outline));
    }
}

// By hand, the L has 6 corners, 4 triangles and area 6; the comb has 16 corners, 14 triangles and
// area 15; the arrow has 7 corners, 5 triangles and area 70000.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConcavePolygon,
    ::testing::Values(PolygonCase{"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}},
                      PolygonCase{"star", Star(5, 10, 4)},
                      PolygonCase{"comb", {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 1},
                                           {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
                      PolygonCase{"picture-scale arrow", {{100, 300}, {400, 300}, {400, 200}, {600, 400}, {400, 600}, {400, 500}, {100, 500}}}),
    [](const auto& test) {
        std::string name = test.param.name;
        // Test names may not contain spaces or hyphens, so "picture-scale arrow" becomes
        // "picture_scale_arrow".
        for (char& c : name) if (c == ' ' || c == '-') c = '_';
        return name;
    });

TEST(TriangulatePolygon, DropsRepeatedAndCollinearPoints) {
    // A unit square written with a repeated corner, points along its edges and the first point again.
    const std::vector<Vec2> outline = {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}, {0, 0}};
    const Triangulation t = TriangulatePolygon(outline);
    // Of the 9 points, two are repeats and three lie in the middle of an edge, which leaves the 4
    // corners.
    EXPECT_EQ(t.points.size(), 4u);
    EXPECT_EQ(t.TriangleCount(), 2u);
    EXPECT_NEAR(CoveredArea(t), 1.0f, 1e-5f);
}

// Covers too few points, points on one line, one point repeated and a line that runs back on
// itself.
TEST(TriangulatePolygon, DegenerateOutlinesGiveNoTriangles) {
    const std::vector<std::vector<Vec2>> cases = {
        {}, {{1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{2, 2}, {2, 2}, {2, 2}}, {{0, 0}, {5, 0}, {0, 0}}};
    for (const auto& outline : cases) {
        EXPECT_EQ(TriangulatePolygon(outline).TriangleCount(), 0u) << outline.size() << " points";
    }
}

// Only termination, valid indices, winding and an upper bound on the area are required here; the
// exact fill of crossing outlines is the subject of the next test.
TEST(TriangulatePolygon, SelfCrossingOutlinesFinishWithValidTriangles) {
    const std::vector<std::vector<Vec2>> cases = {
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},  // bow tie
        {{0, 10}, {6, -8}, {-9.5f, 3}, {9.5f, 3}, {-6, -8}},  // pentagram drawn in one line
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, -5}, {5, 15}},
        {{-2, -1}, {-3, 0}, {-2, 1}, {10, -10}, {12, 0}, {10, 10}},  // figure eight
    };
    for (const auto& outline : cases) {
        const Triangulation t = TriangulatePolygon(outline);
        EXPECT_GT(t.TriangleCount(), 0u);
        for (auto index : t.indices) EXPECT_LT(index, t.points.size());
        // Triangles never overlap, so together they fit in the outline's bounding box.
        EXPECT_LE(CoveredArea(t), Extent(outline) * Extent(outline));
    }
}

// The bow tie is two triangles of area 1 each. The square drawn twice must count once, giving 1
// and not 2, and the second pass must not cancel the first to 0.
TEST(TriangulatePolygon, CrossingOutlinesAreFilledLoopByLoop) {
    // The small lobe of the figure eight winds the other way round; both are inside.
    const Vec2 crossing(-2 + 12.0f / 11, 0);
    // The edge from (-2, 1) to (10, -10) falls 11 over a run of 12, so it meets y = 0 at x = -2 +
    // 12 / 11, and the closing edge mirrors it. Split there, each lobe is a simple outline that
    // OutlineArea can measure.
    const std::vector<Vec2> smallLobe = {{-2, -1}, {-3, 0}, {-2, 1}, crossing};
    const std::vector<Vec2> bigLobe = {crossing, {10, -10}, {12, 0}, {10, 10}};
    struct Case {
        std::string name;
        std::vector<Vec2> outline;
        float filled;
    };
    const std::vector<Case> cases = {
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2.0f},
        {"figure eight", {{-2, -1}, {-3, 0}, {-2, 1}, {10, -10}, {12, 0}, {10, 10}},
         OutlineArea(smallLobe) + OutlineArea(bigLobe)},
        {"square drawn twice", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f},
    };
    for (const auto& c : cases) {
        const Triangulation t = TriangulatePolygon(c.outline);
        EXPECT_TRUE(t.simple) << c.name;
        EXPECT_NEAR(CoveredArea(t), c.filled, 1e-4f) << c.name;
    }
}

TEST(TriangulateStroke, TwoPointsGiveOneQuadOfTheStrokeWidth) {
    const Triangulation t = TriangulateStroke(std::vector<Vec2>{{0, 0}, {10, 0}}, 2.0f, false);
    ASSERT_EQ(t.TriangleCount(), 2u);
    // Half the width lies on either side of the line. The area of 10 * 2 = 20 also shows that the
    // ends are cut flush, with no caps added.
    for (const auto& p : t.points) EXPECT_FLOAT_EQ(std::abs(p.y), 1.0f);
    EXPECT_NEAR(CoveredArea(t), 20.0f, 1e-4f);
}

// The two segments meet in a slanted joint from (9, 1) to (11, -1). Each is then a trapezoid with
// sides 11 and 9 and width 2, so 20 in area, and they neither overlap nor leave a gap.
TEST(TriangulateStroke, RightAngleIsMitred) {
    const Triangulation t = TriangulateStroke(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}}, 2.0f, false);
    EXPECT_EQ(t.TriangleCount(), 4u);
    EXPECT_NEAR(CoveredArea(t), 40.0f, 1e-4f);
    bool outerCorner = false;
    for (const auto& p : t.points) outerCorner |= glm::distance(p, Vec2(11, -1)) < 1e-4f;
    EXPECT_TRUE(outerCorner);
}

TEST(TriangulateStroke, HairpinTurnIsSquaredOffInsteadOfSpiking) {
    const std::vector<Vec2> line = {{0, 0}, {10, 0}, {0, 0.5f}};
    const float halfWidth = 1.0f;
    const Triangulation t = TriangulateStroke(line, halfWidth * 2, false);
    ASSERT_GT(t.TriangleCount(), 0u);
    // A mitre here would reach about 40 half-widths beyond the turn; the square
    // cut stays within the corner of a half-width box around it.
    for (const auto& p : t.points) {
        float nearest = 1e9f;
        for (const auto& q : line) nearest = std::min(nearest, glm::distance(p, q));
        // A corner of the half-width box is sqrt(2) half-widths from its centre, about 1.414 here.
        EXPECT_LE(nearest, halfWidth * std::numbers::sqrt2_v<float> + 1e-4f);
    }
    // Called for its winding checks; the sum itself is not needed.
    CoveredArea(t);
}

// Closing adds a fourth segment from the last point to the first, hence 8 triangles instead of 6.
// With 1 unit on either side of the line, the ring lies between a 12 x 12 and an 8 x 8 square, an
// area of 80.
TEST(TriangulateStroke, ClosedSquareJoinsItsEnds) {
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Triangulation closed = TriangulateStroke(square, 2.0f, true);
    EXPECT_EQ(closed.TriangleCount(), 8u);
    EXPECT_NEAR(CoveredArea(closed), 12.0f * 12.0f - 8.0f * 8.0f, 1e-3f);
    EXPECT_EQ(TriangulateStroke(square, 2.0f, false).TriangleCount(), 6u);
}

TEST(TriangulateStroke, DegenerateInputsGiveNoTriangles) {
    EXPECT_EQ(TriangulateStroke(std::vector<Vec2>{}, 1, false).TriangleCount(), 0u);
    EXPECT_EQ(TriangulateStroke(std::vector<Vec2>{{1, 1}}, 1, false).TriangleCount(), 0u);
    EXPECT_EQ(TriangulateStroke(std::vector<Vec2>{{1, 1}, {1, 1}}, 1, true).TriangleCount(), 0u);
    EXPECT_EQ(TriangulateStroke(std::vector<Vec2>{{0, 0}, {1, 1}}, 0, false).TriangleCount(), 0u);
    // Repeated points inside a line are skipped, not turned into zero-length segments.
    const Triangulation repeated = TriangulateStroke(std::vector<Vec2>{{0, 0}, {5, 0}, {5, 0}, {10, 0}}, 1, false);
    EXPECT_NEAR(CoveredArea(repeated), 10.0f, 1e-4f);
    // A segment of zero length has no direction, and normalising it would give NaN coordinates.
    for (const auto& p : repeated.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// Outer rings are passed counter-clockwise and holes clockwise, which is what the `clockwise` flag
// of `square` selects.
TEST(Triangulate, HolesStayOpen) {
    const auto square = [](float x, float y, float size, bool clockwise) {
        std::vector<Vec2> ring = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
        if (clockwise) std::reverse(ring.begin(), ring.end());
        return ring;
    };
    struct Case {
        std::string name;
        Region region;
        float area;
    };
    const std::vector<Case> cases = {
        {"one hole", {square(0, 0, 10, false), {square(4, 4, 2, true)}}, 100 - 4},
        {"two holes side by side", {square(0, 0, 10, false), {square(1, 1, 2, true), square(6, 6, 3, true)}}, 100 - 4 - 9},
        {"holes one above the other", {square(0, 0, 10, false), {square(4, 1, 2, true), square(4, 6, 2, true)}}, 100 - 8},
    };
    for (const auto& c : cases) {
        const Triangulation t = Triangulate(Area{{c.region}});
        EXPECT_TRUE(t.simple) << c.name;
        EXPECT_NEAR(CoveredArea(t), c.area, 1e-4f) << c.name;
        // No triangle covers a hole: its centre stays outside every triangle.
        for (const auto& hole : c.region.holes) {
            // Corners 0 and 2 are opposite each other in either winding, so their midpoint is the
            // centre of the square.
            const Vec2 centre = (hole[0] + hole[2]) * 0.5f;
            for (std::size_t i = 0; i < t.indices.size(); i += 3) {
                const Vec2 a = t.points[t.indices[i]], b = t.points[t.indices[i + 1]], d = t.points[t.indices[i + 2]];
                // The triangles are counter-clockwise, so a point is inside when it lies to the
                // left of all three edges.
                const bool inside = TwiceArea(a, b, centre) > 0 && TwiceArea(b, d, centre) > 0 && TwiceArea(d, a, centre) > 0;
                EXPECT_FALSE(inside) << c.name << ": triangle " << i / 3 << " covers a hole";
            }
        }
    }
}

// `l` is built with the qualified gallery::OutlineArea, which returns an Area; the unqualified
// name in this test file means the helper above that returns a float.
TEST(ClipToBox, KeepsOnlyTheOverlap) {
    // An L that reaches out of the unit box to the right and below.
    const Area l = gallery::OutlineArea(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
    const Triangulation clipped = Triangulate(ClipToBox(l, {-1, 0.5f}, {2, 2}));
    // Within x up to 2 and y from 0.5 to 2, the L keeps 2 x 0.5 of its foot and 1 x 1 of its
    // upright, 2 in total.
    EXPECT_NEAR(CoveredArea(clipped), 0.5f * 2 + 1.0f * 1, 1e-4f);
    for (const auto& p : clipped.points) {
        EXPECT_GE(p.x, -1.0f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_GE(p.y, 0.5f);
        EXPECT_LE(p.y, 2.0f);
    }
    // A box that misses the shape gives an area with no regions, not a region without points.
    EXPECT_TRUE(ClipToBox(l, {10, 10}, {12, 12}).regions.empty());
    // Inside the box nothing changes.
    const Triangulation whole = Triangulate(l);
    // This box encloses the whole L, so clipping must not add points along its edges.
    const Triangulation inside = Triangulate(ClipToBox(l, {-1, -1}, {5, 5}));
    EXPECT_EQ(inside.TriangleCount(), whole.TriangleCount());
    EXPECT_EQ(inside.points.size(), whole.points.size());
    EXPECT_NEAR(CoveredArea(inside), CoveredArea(whole), 1e-5f);
}

}  // namespace
}  // namespace gallery

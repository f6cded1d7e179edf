/*
 * Turns a polyline into a ribbon of triangles. TriangulateStroke drops repeated points, then
 * StrokeBuilder works in two passes: the first adds the outline points of every vertex, with a
 * wedge where a corner is bevelled, and the second spans each segment with two triangles between
 * the points at its ends. Both passes append to the same Triangulation, so the indices kept in
 * JoinPoints stay valid because no point is ever removed or moved.
 */
#include "gallery/pictures/triangulation.hpp"

#include <utility>

#include "gallery/pictures/plane_geometry.hpp"

namespace gallery {
namespace {

using engine::Vec2;

// The unit direction turned a quarter turn counter-clockwise. The points must differ, since a zero
// vector cannot be normalized; DropRepeats has removed equal neighbours by then.
Vec2 LeftNormal(const Vec2& from, const Vec2& to) {
    const Vec2 d = glm::normalize(to - from);
    return {-d.y, d.x};
}

// The outline points of one stroke vertex: where the segment before it ends
// and where the segment after it starts (the same pair at a mitred join).
struct JoinPoints {
    std::uint32_t endLeft = 0, endRight = 0, startLeft = 0, startRight = 0;
};

class StrokeBuilder {
public:
    StrokeBuilder(Triangulation& out, std::vector<Vec2> line, float halfWidth, bool closed)
        : out_(out), line_(std::move(line)), halfWidth_(halfWidth), closed_(closed) {}

    void Run() {
        const std::size_t n = line_.size();
        std::vector<JoinPoints> joins;
        for (std::size_t i = 0; i < n; ++i) joins.push_back(Join(i));
        // An open line has one segment fewer than it has points; a closed one also runs from the
        // last point back to the first, which the modulo below reaches.
        const std::size_t segments = closed_ ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const JoinPoints& from = joins[i];
            const JoinPoints& to = joins[(i + 1) % n];
            Emit(from.startLeft, from.startRight, to.endRight);
            Emit(from.startLeft, to.endRight, to.endLeft);
        }
    }

private:
    JoinPoints Join(std::size_t i) {
        const std::size_t n = line_.size();
        const Vec2& p = line_[i];
        const bool hasIn = closed_ || i > 0;
        const bool hasOut = closed_ || i + 1 < n;
        const Vec2 inNormal = hasIn ? LeftNormal(line_[(i + n - 1) % n], p) : Vec2(0);
        const Vec2 outNormal = hasOut ? LeftNormal(p, line_[(i + 1) % n]) : Vec2(0);
        if (!hasIn || !hasOut) return Pair(p, hasIn ? inNormal : outNormal, 1.0f);

        const Vec2 sum = inNormal + outNormal;
        const float sumLength = glm::length(sum);
        if (sumLength > 1e-6f) {
            const Vec2 miter = sum / sumLength;
            // Lengthens the mitre so that the edges stay half a width from both segments: a
            // right-angle turn has a dot product of 0.707 and so a stretch of 1.414.
            const float stretch = 1.0f / glm::dot(miter, inNormal);
            if (stretch <= kStrokeMiterLimit) return Pair(p, miter, stretch);
        }
        JoinPoints bevel = Pair(p, inNormal, 1.0f);
        const JoinPoints after = Pair(p, outNormal, 1.0f);
        bevel.startLeft = after.endLeft;
        bevel.startRight = after.endRight;
        // Fill the wedge on the outer side of the turn.
        const std::uint32_t centre = Add(p);
        // A left turn opens its gap on the right side, so the wedge there joins the centre to the
        // two right points.
        const bool turnsLeft = Cross(p - line_[(i + n - 1) % n], line_[(i + 1) % n] - p) > 0;
        if (turnsLeft) Emit(centre, bevel.endRight, bevel.startRight);
        else Emit(centre, bevel.endLeft, bevel.startLeft);
        return bevel;
    }

    JoinPoints Pair(const Vec2& p, const Vec2& normal, float stretch) {
        const Vec2 offset = normal * (halfWidth_ * stretch);
        const std::uint32_t left = Add(p + offset), right = Add(p - offset);
        return {left, right, left, right};
    }

    std::uint32_t Add(const Vec2& p) {
        out_.points.push_back(p);
        return static_cast<std::uint32_t>(out_.points.size() - 1);
    }

    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c) { AddTriangle(out_, a, b, c); }

    Triangulation& out_;
    std::vector<Vec2> line_;
    float halfWidth_;
    bool closed_;
};

}  // namespace

Triangulation TriangulateStroke(std::span<const Vec2> line, float width, bool closed) {
    Triangulation result;
    std::vector<Vec2> points = DropRepeats(line, closed);
    if (points.size() < 2 || !(width > 0)) return result;
    // Closing a line of two points would lay the same segment twice, so it stays open. The size
    // has to be read before points is moved from.
    const bool joinEnds = closed && points.size() >= 3;
    StrokeBuilder(result, std::move(points), width * 0.5f, joinEnds).Run();
    return result;
}

}  // namespace gallery

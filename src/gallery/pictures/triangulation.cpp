/*
 * Triangulates a filled outline by ear clipping and a stroked line by building a ribbon around it.
 * For a fill, the outline is cleaned and turned counter-clockwise inside the result, and
 * EarClipper then cuts corners off a list of indices into those points until three are left. For a
 * stroke, StrokeBuilder appends its own outline points and joins them segment by segment.
 * Tolerances on the fill path grow with the extent of the shape, so large and small outlines are
 * treated alike.
 */
#include "gallery/pictures/triangulation.hpp"

#include <algorithm>
#include <cmath>

namespace gallery {
namespace {

using engine::Vec2;

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for a counter-clockwise outline. The unit square from (0,0) over (1,0)
// and (1,1) to (0,1) adds 0 + 1 + 1 + 0, and half of that is 1.
float SignedArea(const std::vector<Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return sum * 0.5f;
}

float Extent(std::span<const Vec2> points) {
    if (points.empty()) return 0;
    Vec2 low = points.front(), high = points.front();
    for (const auto& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return std::max(high.x - low.x, high.y - low.y);
}

// Drops repeated points, the closing repeat of the first point, and points on
// a straight line (or a spike) between their neighbours, until none is left.
std::vector<Vec2> CleanOutline(std::span<const Vec2> outline) {
    // Distances are compared squared, which saves the square roots: an extent of 2 gives a limit
    // of 2e-6, kept as 4e-12.
    const float nearSq = std::pow(Extent(outline) * 1e-6f, 2.0f);
    std::vector<Vec2> points;
    for (const auto& p : outline) {
        if (points.empty() || glm::dot(p - points.back(), p - points.back()) > nearSq) points.push_back(p);
    }
    while (points.size() > 1 && glm::dot(points.front() - points.back(), points.front() - points.back()) <= nearSq) {
        points.pop_back();
    }
    // Removing a point changes the corners at both neighbours, so passes repeat until one removes
    // nothing.
    bool removed = true;
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vec2& prev = points[(i + points.size() - 1) % points.size()];
            const Vec2& next = points[(i + 1) % points.size()];
            const Vec2 in = points[i] - prev, out = next - points[i];
            // The cross product divided by both lengths is the sine of the turn, so this test does
            // not depend on the edge lengths. Using <= also catches an edge of zero length, which
            // appears when the tip of a spike goes and its two base points coincide.
            if (std::abs(Cross(in, out)) <= 1e-6f * glm::length(in) * glm::length(out)) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // Tests the same index again, as it now holds the next point. At index 0 the
                // unsigned value wraps and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    if (points.size() < 3) points.clear();
    return points;
}

// Expects a, b, c counter-clockwise, so that a point inside lies left of all three edges. The
// tolerance is in units of doubled area, and a point on the border counts as inside.
bool InsideOrOnTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c, float tolerance) {
    return Cross(b - a, p - a) >= -tolerance && Cross(c - b, p - b) >= -tolerance &&
           Cross(a - c, p - c) >= -tolerance;
}

class EarClipper {
public:
    // The points must be complete before construction, because the tolerances and the index list
    // are taken from them here. tolerance_ is an area, hence the squared extent: an extent of 2
    // gives 4e-9.
    explicit EarClipper(Triangulation& out) : out_(out) {
        const float extent = Extent(out.points);
        nearSq_ = std::pow(extent * 1e-6f, 2.0f);
        tolerance_ = extent * extent * 1e-9f;
        for (std::uint32_t i = 0; i < out.points.size(); ++i) remaining_.push_back(i);
    }

    // Needs at least three points, as the last Emit reads three entries. Each clip takes one index
    // away, so n points give at most n - 2 triangles.
    void Run() {
        while (remaining_.size() > 3) {
            if (!ClipOneEar()) {
                FanRemaining();
                return;
            }
        }
        Emit(remaining_[0], remaining_[1], remaining_[2]);
    }

private:
    bool ClipOneEar() {
        const std::size_t n = remaining_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t a = remaining_[(i + n - 1) % n], b = remaining_[i], c = remaining_[(i + 1) % n];
            if (IsEar(a, b, c)) {
                Emit(a, b, c);
                remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    bool IsEar(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
        const auto& pts = out_.points;
        // Only a clear left turn can be an ear; this relies on the outline being
        // counter-clockwise.
        if (Cross(pts[b] - pts[a], pts[c] - pts[b]) <= tolerance_) return false;
        for (std::uint32_t other : remaining_) {
            if (other == a || other == b || other == c) continue;
            const Vec2& p = pts[other];
            // Where an outline touches itself, another vertex can lie on a corner of this
            // triangle. Counting it as inside would block the ear, so it is passed over.
            if (Near(p, pts[a]) || Near(p, pts[b]) || Near(p, pts[c])) continue;
            if (InsideOrOnTriangle(p, pts[a], pts[b], pts[c], tolerance_)) return false;
        }
        return true;
    }

    // A self-intersecting outline has no ear left to clip; a fan still covers it.
    void FanRemaining() {
        out_.simple = false;
        for (std::size_t i = 1; i + 1 < remaining_.size(); ++i) {
            Emit(remaining_[0], remaining_[i], remaining_[i + 1]);
        }
    }

    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& pts = out_.points;
        const float twiceArea = Cross(pts[b] - pts[a], pts[c] - pts[a]);
        if (std::abs(twiceArea) <= tolerance_) return;
        // Fan triangles can come out clockwise. For (0,0), (0,1), (1,0) the doubled area is -1,
        // and swapping the last two corners makes it 1.
        if (twiceArea < 0) std::swap(b, c);
        out_.indices.insert(out_.indices.end(), {a, b, c});
    }

    bool Near(const Vec2& p, const Vec2& q) const { return glm::dot(p - q, p - q) <= nearSq_; }

    Triangulation& out_;
    std::vector<std::uint32_t> remaining_;
    float nearSq_ = 0;
    float tolerance_ = 0;
};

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

    // A line from (0,0) to (4,0) with half width 1 gets points 0 (0,1), 1 (0,-1), 2 (4,1) and 3
    // (4,-1), and then the triangles 0, 1, 3 and 0, 3, 2. An open line needs at least one point,
    // or n - 1 would wrap.
    void Run() {
        const std::size_t n = line_.size();
        std::vector<JoinPoints> joins;
        for (std::size_t i = 0; i < n; ++i) joins.push_back(Join(i));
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
        // When the line doubles back, the two normals cancel and there is no mitre direction to
        // divide out; such a corner takes the bevel.
        if (sumLength > 1e-6f) {
            const Vec2 miter = sum / sumLength;
            const float stretch = 1.0f / glm::dot(miter, inNormal);
            if (stretch <= kStrokeMiterLimit) return Pair(p, miter, stretch);
        }
        // Past the mitre limit the corner would reach too far out, so the incoming segment ends on
        // its own normal and the outgoing one starts on its own.
        JoinPoints bevel = Pair(p, inNormal, 1.0f);
        const JoinPoints after = Pair(p, outNormal, 1.0f);
        bevel.startLeft = after.endLeft;
        bevel.startRight = after.endRight;
        // Fill the wedge on the outer side of the turn.
        const std::uint32_t centre = Add(p);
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

    void Emit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& pts = out_.points;
        const float twiceArea = Cross(pts[b] - pts[a], pts[c] - pts[a]);
        // Drops only triangles of exactly zero area, so thin strokes keep theirs.
        if (twiceArea == 0) return;
        if (twiceArea < 0) std::swap(b, c);
        out_.indices.insert(out_.indices.end(), {a, b, c});
    }

    Triangulation& out_;
    std::vector<Vec2> line_;
    float halfWidth_;
    bool closed_;
};

std::vector<Vec2> DropRepeats(std::span<const Vec2> line, bool closed) {
    const float nearSq = std::pow(Extent(line) * 1e-6f, 2.0f);
    std::vector<Vec2> points;
    for (const auto& p : line) {
        if (points.empty() || glm::dot(p - points.back(), p - points.back()) > nearSq) points.push_back(p);
    }
    if (closed) {
        while (points.size() > 1 && glm::dot(points.front() - points.back(), points.front() - points.back()) <= nearSq) {
            points.pop_back();
        }
    }
    return points;
}

}  // namespace

Triangulation TriangulatePolygon(std::span<const Vec2> outline) {
    Triangulation result;
    result.points = CleanOutline(outline);
    if (result.points.empty()) return result;
    // IsEar accepts left turns only, so a clockwise outline is reversed first. The indices
    // therefore refer to result.points, whose order and count can differ from the input.
    if (SignedArea(result.points) < 0) std::reverse(result.points.begin(), result.points.end());
    EarClipper(result).Run();
    return result;
}

Triangulation TriangulateStroke(std::span<const Vec2> line, float width, bool closed) {
    Triangulation result;
    std::vector<Vec2> points = DropRepeats(line, closed);
    // Written as a negation so that a NaN width is rejected along with zero and negative ones.
    if (points.size() < 2 || !(width > 0)) return result;
    const bool joinEnds = closed && points.size() >= 3;
    StrokeBuilder(result, std::move(points), width * 0.5f, joinEnds).Run();
    return result;
}

}  // namespace gallery

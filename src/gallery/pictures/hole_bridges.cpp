/*
 * Merges holes into the boundary one at a time. For each hole, Bridger starts at its rightmost
 * vertex, tries the outline's vertices from near to far until one is in plain sight, and splices
 * the hole in there. The outline grows with each hole, so later holes may also connect to the
 * vertices of earlier ones.
 */
#include "gallery/pictures/hole_bridges.hpp"

#include <algorithm>
#include <numeric>

#include "gallery/pictures/plane_geometry.hpp"

namespace gallery {
namespace {

using engine::Vec2;

// Positive when p is to the left of the line from a to b, negative to the right, 0 on it.
float Side(const Vec2& a, const Vec2& b, const Vec2& p) { return Cross(b - a, p - a); }

// True when the open segments cross at a point inside both.
bool Crosses(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    // A bridge ends on vertices of the rings it is tested against, so the edges that meet it there
    // must not count as crossings.
    if (a == c || a == d || b == c || b == d) return false;
    const float s1 = Side(a, b, c), s2 = Side(a, b, d), s3 = Side(c, d, a), s4 = Side(c, d, b);
    return ((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0)) && ((s3 > 0 && s4 < 0) || (s3 < 0 && s4 > 0));
}

bool CrossesRing(const Vec2& a, const Vec2& b, const std::vector<Vec2>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (Crosses(a, b, ring[i], ring[(i + 1) % ring.size()])) return true;
    }
    return false;
}

// Counts the edges to the right of p; an odd number means inside.
bool InsideRing(const Vec2& p, const std::vector<Vec2>& ring) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[j];
        // An edge counts only if exactly one end is above p, so a vertex level with p is not
        // counted twice. Horizontal edges fail this test, which also keeps the division from
        // meeting a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The ring must not be empty; JoinHoles drops those with fewer than three points first.
std::size_t RightmostVertex(const std::vector<Vec2>& ring) {
    return static_cast<std::size_t>(std::max_element(ring.begin(), ring.end(), [](const Vec2& a, const Vec2& b) {
                                        return a.x < b.x;
                                    }) - ring.begin());
}

class Bridger {
public:
    Bridger(std::vector<Vec2> outer, std::vector<std::vector<Vec2>> holes)
        : outline_(std::move(outer)), holes_(std::move(holes)) {}

    std::vector<Vec2> Run() {
        // From the rightmost hole inwards, so a bridge never has to pass a hole still waiting.
        std::sort(holes_.begin(), holes_.end(), [](const auto& a, const auto& b) {
            return a[RightmostVertex(a)].x > b[RightmostVertex(b)].x;
        });
        for (std::size_t h = 0; h < holes_.size(); ++h) Join(h);
        return outline_;
    }

private:
    void Join(std::size_t h) {
        const std::vector<Vec2>& hole = holes_[h];
        const std::size_t start = RightmostVertex(hole);
        const Vec2 from = hole[start];
        std::vector<std::size_t> order(outline_.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return glm::distance(outline_[a], from) < glm::distance(outline_[b], from);
        });
        for (std::size_t candidate : order) {
            if (Sees(from, outline_[candidate], h)) return Splice(candidate, h, start);
        }
        // No vertex in sight (only for broken input): the nearest one still keeps the hole covered.
        if (!order.empty()) Splice(order.front(), h, start);
    }

    bool Sees(const Vec2& from, const Vec2& to, std::size_t h) const {
        if (CrossesRing(from, to, outline_)) return false;
        // Holes before h are already part of outline_, so only this one and the waiting ones need
        // their own test.
        for (std::size_t k = h; k < holes_.size(); ++k) {
            if (CrossesRing(from, to, holes_[k])) return false;
        }
        // Without crossings the bridge either runs into its own hole or wholly through the filled area.
        const Vec2 middle = (from + to) * 0.5f;
        return !InsideRing(middle, holes_[h]);
    }

    // Inserts the whole hole, its start vertex once more, and a copy of the boundary vertex. With
    // outline A B C, at = 1 and hole P Q R from P, the result is A B P Q R P B C, where B-P and
    // P-B are the two sides of the bridge.
    void Splice(std::size_t at, std::size_t h, std::size_t start) {
        const std::vector<Vec2>& hole = holes_[h];
        std::vector<Vec2> visit;
        visit.reserve(hole.size() + 2);
        for (std::size_t k = 0; k <= hole.size(); ++k) visit.push_back(hole[(start + k) % hole.size()]);
        visit.push_back(outline_[at]);
        outline_.insert(outline_.begin() + static_cast<std::ptrdiff_t>(at) + 1, visit.begin(), visit.end());
    }

    std::vector<Vec2> outline_;
    std::vector<std::vector<Vec2>> holes_;
};

}  // namespace

std::vector<Vec2> JoinHoles(std::vector<Vec2> outer, std::vector<std::vector<Vec2>> holes) {
    // Fewer than three points enclose nothing, so such a hole needs no bridge.
    std::erase_if(holes, [](const auto& hole) { return hole.size() < 3; });
    if (holes.empty() || outer.size() < 3) return outer;
    return Bridger(std::move(outer), std::move(holes)).Run();
}

}  // namespace gallery

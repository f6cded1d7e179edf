#include "platform/sdl/dirty_region.hpp"

#include <algorithm>

namespace engine::sdl {
namespace {

// Boxes beyond this many are merged with their cheapest partner.
constexpr std::size_t kMostBoxes = 6;
// Two boxes become one when the one covers little more than the two: a pass
// over the triangles costs about as much as drawing this many pixels.
constexpr long kPassPixels = 4096;

long Area(const PixelBox& box) { return box.empty() ? 0 : static_cast<long>(box.width) * box.height; }

// What drawing the two as one box costs more than drawing each on its own
// (pixels where they overlap are drawn twice then).
long MergeCost(const PixelBox& a, const PixelBox& b) { return Area(Union(a, b)) - Area(a) - Area(b) - kPassPixels; }

}  // namespace

PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
    const GLint left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const GLint right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const GLint left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const GLint right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

void DirtyRegion::Reset(PixelSize screen) {
    screen_ = screen;
    boxes_.clear();
    merged_ = true;
}

void DirtyRegion::Add(const PixelBox& box) {
    const PixelBox onScreen = Intersection(box, {0, 0, screen_.width, screen_.height});
    if (onScreen.empty()) return;
    boxes_.push_back(onScreen);
    merged_ = false;
}

const std::vector<PixelBox>& DirtyRegion::boxes() {
    if (!merged_) Merge();
    return boxes_;
}

// Each box is drawn whole (the 3-D view copied in, the UI over it), so
// overlapping boxes are correct, only wasteful: pairs are joined while that
// costs nothing, and past the limit the cheapest pair goes together.
void DirtyRegion::Merge() {
    while (boxes_.size() > 1) {
        std::size_t bestA = 0, bestB = 1;
        long bestCost = MergeCost(boxes_[0], boxes_[1]);
        for (std::size_t a = 0; a < boxes_.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
                const long cost = MergeCost(boxes_[a], boxes_[b]);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (bestCost > 0 && boxes_.size() <= kMostBoxes) break;
        boxes_[bestA] = Union(boxes_[bestA], boxes_[bestB]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    merged_ = true;
}

}  // namespace engine::sdl

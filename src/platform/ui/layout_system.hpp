#pragma once
// Rebuilds the layouts that changed, before the pointer is routed and again
// after Update, so neither hit tests nor drawing see a stale layout; a frame
// in which nothing was marked does no layout work.
//
// A layout root is a layout group or content size fitter not placed by a
// group above it. Widget setters mark what they change (compare first, so
// writing an unchanged value marks nothing):
//   MarkLayoutForRebuild  a group's or fitter's settings, its children, a
//                         child's pivot: the root above goes on the dirty list;
//   MarkSizesChanged      what an element asks of its layout (label text,
//                         sprite, layout element sizes): checked at the flush,
//                         the root is rebuilt only if the sizes really changed;
//   OnRectSizeChanged     a rectangle's size: its own layout and the layouts
//                         stretched with it below.
// A mark climbs from the element to its root and stops at a rectangle marked
// in the same flush already (its root is queued). Objects that are not live
// and active mark nothing; activation marks them again. New font metrics
// rebuild every layout.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine.hpp"

namespace engine {

class RectTransform;

class LayoutSystem final : public FrameSystem {
public:
    static LayoutSystem* current();

    void BeforeUpdate() override { RebuildDirty(); }
    void AfterUpdate() override { RebuildDirty(); }
    // Lays out now every layout marked since the last flush.
    void RebuildDirty();

    static void MarkLayoutForRebuild(RectTransform& rect);
    static void MarkSizesChanged(RectTransform& rect);
    static void OnRectSizeChanged(RectTransform& rect);
    // Lays out the subtree under root now (counted like a flush's rebuild).
    static void RebuildNow(RectTransform& root);

    // Layout roots rebuilt since this system was made (always counted; tests
    // and benchmarks read the difference over a frame).
    std::uint64_t rebuildCount() const { return rebuilds_; }

private:
    void Climb(RectTransform& rect);
    void CheckSizes(RectTransform& rect);
    void MarkStretchedBelow(const RectTransform& rect);
    void MarkAll();
    void Rebuild(RectTransform& root);

    std::uint64_t flush_ = 1;
    std::vector<Ref<RectTransform>> dirtyRoots_;
    std::vector<Ref<RectTransform>> sizeChecks_;
    std::optional<std::uint64_t> metricsRevision_;
    bool rebuilding_ = false;
    std::uint64_t rebuilds_ = 0;
};

}  // namespace engine

#pragma once
// Rebuilds layouts by themselves, before the pointer is routed and again
// after Update, so neither hit tests nor drawing see a stale layout. A layout
// root (a layout group or fitter not placed by a group above it) is rebuilt
// when a signature of its subtree changes: the active states, rectangle
// sizes, label texts and sizes, and layout settings below it. The tree is
// searched for roots only when it changed; the signatures are compared at
// once after a change of the tree, and otherwise ten times a second (texts
// and sizes are plain fields).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine.hpp"

namespace engine {

class LayoutSystem final : public FrameSystem {
public:
    void BeforeUpdate() override { RebuildChanged(); }
    void AfterUpdate() override { RebuildChanged(); }
    void RebuildChanged();
    static constexpr double kFieldCheckSeconds = 0.1;

private:
    struct Entry {
        Ref<GameObject> root;
        std::uint64_t signature = 0;
        bool seen = false;
    };
    void FindLayoutRoots();

    std::unordered_map<const GameObject*, Entry> entries_;
    std::vector<Ref<GameObject>> roots_;
    std::uint64_t rootsRevision_ = ~std::uint64_t(0);
    double lastFieldCheck_ = -1;
};

}  // namespace engine

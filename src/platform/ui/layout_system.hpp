#pragma once
// Rebuilds layouts by themselves, before the pointer is routed and again
// after Update, so neither hit tests nor drawing see a stale layout. A layout
// root (a layout group or fitter not placed by a group above it) is rebuilt
// when a signature of its subtree changes: the active states, rectangle
// sizes, label texts and sizes, and layout settings below it.

#include <cstdint>
#include <unordered_map>

#include "platform/engine.hpp"

namespace engine {

class LayoutSystem final : public FrameSystem {
public:
    void BeforeUpdate() override { RebuildChanged(); }
    void AfterUpdate() override { RebuildChanged(); }
    void RebuildChanged();

private:
    struct Entry {
        Ref<GameObject> root;
        std::uint64_t signature = 0;
        bool seen = false;
    };
    std::unordered_map<const GameObject*, Entry> entries_;
};

}  // namespace engine

#pragma once
// Runs layout groups and content size fitters on demand (the frame runs the
// marked ones by itself, see layout_system.hpp).

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the subtree under root now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Lays out now every layout marked since the last flush (what each frame does).
    static void RebuildChangedLayouts();
};

}  // namespace engine

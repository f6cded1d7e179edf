#pragma once
// Runs layout groups and content size fitters: widths first (children's
// sizes up the tree, then placement down it), then heights, so wrapped
// labels know their width before their height is asked.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the subtree under root now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Lays out now every layout whose children, sizes or texts changed (what each frame does).
    static void RebuildChangedLayouts();
};

}  // namespace engine

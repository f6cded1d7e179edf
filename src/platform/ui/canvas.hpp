#pragma once
// The root of a UI tree, drawn over the 3-D view. The canvas lays its tree
// out on a reference resolution and scales it to the screen:
//   Fit: the canvas keeps the reference size, scaled by
//        min(screen width / reference width, screen height / reference height)
//        and centred (bars where the shapes differ);
//   Expand: the same scale, the canvas grows to cover the whole screen;
//   MatchWidthOrHeight: the scale follows the width (0) or the height (1) or
//        between (log scale), the canvas covers the whole screen.
// Canvases draw by sortingOrder (higher on top), then in hierarchy order.
// A Canvas below another canvas is part of the outer tree.

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };
enum class ScreenMatchMode { Fit, Expand, MatchWidthOrHeight };

class Canvas : public Behaviour<Canvas> {
public:
    Vec2 referenceResolution{540, 960};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Fit;
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas pixel.
    float scaleFactor() const { return scaleFactor_; }
    // Sizes and places the root rectangle for the current screen (every frame, and on demand).
    void ApplyScreen();
    bool isRootCanvas() const;

    // Places every canvas and rebuilds changed layouts now, as a frame would.
    static void ForceUpdateCanvases();

private:
    float scaleFactor_ = 1;
};

}  // namespace engine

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
// A Canvas below another canvas is part of the outer tree. A root canvas
// refits when it is enabled, when its settings change and when the screen
// changes (CanvasSystem), never by itself each frame.

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay };
enum class ScreenMatchMode { Fit, Expand, MatchWidthOrHeight };

class Canvas : public Behaviour<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Screen pixels per canvas pixel.
    float scaleFactor() const { return scaleFactor_; }
    // Sizes and places the root rectangle for the current screen (when it
    // changed, and on demand); unchanged values mark nothing.
    void ApplyScreen();
    bool isRootCanvas() const;

    // Places every canvas and rebuilds changed layouts now, as a frame would.
    static void ForceUpdateCanvases();

private:
    Vec2 referenceResolution_{540, 960};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::Fit;
    float matchWidthOrHeight_ = 0;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine

#pragma once
// Zooms the turntable: two fingers pinch its uniform scale by the change of
// their distance, the mouse wheel by 10 % a step, within [minScale, maxScale].
// The current picture never grows out of its area (clear of the counters, the
// completion ring and its title), even when zoomed in.
// Ignored while the gallery is open or over the UI (the slot list scrolls there).

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace gallery {

class PinchZoom : public engine::Behaviour<PinchZoom> {
public:
    static constexpr float kMinScale = 0.6f;
    static constexpr float kMaxScale = 1.8f;
    float minScale = kMinScale;
    float maxScale = kMaxScale;
    // The picture's area in world units, around the turntable: between the
    // discs of the left column and the buttons at the right edge, above its
    // title (which may take two lines).
    engine::Vec2 area{1.6f, 2.0f};

    // Limits the zoom to what keeps content of this size (at scale 1) within
    // the area, and brings the current zoom inside the limits.
    void FitContent(engine::Vec2 size);
    void Update() override;

private:
    void ScaleBy(float factor);

    float lastDistance_ = 0;
};

}  // namespace gallery

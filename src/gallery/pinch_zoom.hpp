#pragma once
// Zooms the turntable: two fingers pinch its uniform scale by the change of
// their distance, the mouse wheel by 10 % a step, within [minScale, maxScale].
// Ignored while the gallery is open or over the UI (the slot list scrolls there).

#include "platform/component.hpp"

namespace gallery {

class PinchZoom : public engine::Behaviour<PinchZoom> {
public:
    float minScale = 0.6f;
    float maxScale = 1.8f;

    void Update() override;

private:
    void ScaleBy(float factor);

    float lastDistance_ = 0;
};

}  // namespace gallery

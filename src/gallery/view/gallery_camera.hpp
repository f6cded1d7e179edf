#pragma once
// Notes the direction of each swipe on the gallery camera in the log.

#include "platform/component.hpp"
#include "platform/math.hpp"

class GalleryCamera : public engine::Behaviour<GalleryCamera> {
public:
    engine::Vec2 firstPressPos{0};
    engine::Vec2 secondPressPos{0};
    engine::Vec2 currentSwipe{0};

    void Update() override;
};

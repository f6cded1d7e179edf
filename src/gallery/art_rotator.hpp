#pragma once
// The idle spin of the turntable: every physics step, while the painting
// screen lets the picture spin (UiController::animationCompletedPlayed),
// turns the object by _direction × _speed degrees in its own space.

#include "platform/component.hpp"
#include "platform/math.hpp"

class ArtRotator : public engine::Behaviour<ArtRotator> {
public:
    engine::Vec3 _direction{0, 0, 1};
    // Degrees per physics step along _direction.
    float _speed = 0.3f;

    void FixedUpdate() override;
};

#include "gallery/art_rotator.hpp"

#include "game/ui_controller.hpp"

void ArtRotator::FixedUpdate() {
    if (!UiController::animationCompletedPlayed) return;
    transform().Rotate(_direction * _speed);
}

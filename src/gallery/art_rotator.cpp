/*
 * Applies one equal turn per physics step while core::EconomyValues::animationCompletedPlayed is
 * set.
 */
#include "gallery/art_rotator.hpp"

#include "core/economy/economy_values.hpp"

void ArtRotator::FixedUpdate() {
    if (!core::EconomyValues::animationCompletedPlayed) return;
    transform().Rotate(_direction * _speed);
}

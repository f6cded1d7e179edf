#pragma once
// Rotations drawn uniformly from all orientations.

#include "platform/math.hpp"

namespace gallery {

engine::Quat RandomRotation();

}  // namespace gallery

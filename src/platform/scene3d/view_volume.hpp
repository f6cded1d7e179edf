#pragma once
// Whether a world box can show in a camera's view: none of its corners inside
// does not settle it, so the test is against the clip volume's six planes (a
// box wholly beyond one plane is out). Boxes near a corner of the volume may
// count as in; none that shows counts as out.

#include "platform/math.hpp"
#include "platform/scene3d/bounds.hpp"

namespace engine {

bool InViewVolume(const Mat4& viewProjection, const Bounds& box);

}  // namespace engine

#pragma once
// The clip a painting tool plays for one upgrade: it comes down onto the part,
// paints a few strokes across the part's box, and lifts off again.

#include <memory>
#include <string>

#include "platform/anim/animation_clip.hpp"

namespace gallery {

inline constexpr float kStrokeClipSeconds = 0.6f;
// How far in front of the painted surface the tip hovers before and after.
inline constexpr float kToolLift = 0.25f;

// Keys the tool object's own local position and rotation; the box is in the
// picture's space, where the tool object lives. `facing` is +1 when the
// painting faces +z, -1 when it faces -z: the tool paints from that side and
// leans toward the viewer there.
std::shared_ptr<const engine::AnimationClip> MakeStrokeClip(const std::string& name, const engine::Vec3& boxMin,
                                                            const engine::Vec3& boxMax, float facing);

}  // namespace gallery

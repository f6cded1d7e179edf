#include "gallery/tools/stroke_clip.hpp"

#include <vector>

namespace gallery {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr int kStrokes = 3;
constexpr float kInset = 0.15f;       // of the box, so strokes stay on the part
constexpr float kTouch = 0.01f;       // tip in front of the surface while painting
constexpr float kLeanDegrees = 35;    // handle toward the viewer
constexpr float kTiltDegrees = 25;    // handle to the viewer's right
constexpr float kSwingDegrees = 8;    // the wrist turns with each stroke

// The viewer on the +z side sees +x on the left, on the -z side on the right.
Quat Pose(float swing, float facing) {
    return glm::angleAxis(glm::radians(facing * kTiltDegrees + swing), Vec3(0, 0, 1)) *
           glm::angleAxis(glm::radians(facing * kLeanDegrees), Vec3(1, 0, 0));
}

}  // namespace

std::shared_ptr<const engine::AnimationClip> MakeStrokeClip(const std::string& name, const Vec3& boxMin,
                                                            const Vec3& boxMax, float facing) {
    const Vec3 size = boxMax - boxMin;
    const float left = boxMin.x + size.x * kInset, right = boxMax.x - size.x * kInset;
    const float top = boxMax.y - size.y * kInset, bottom = boxMin.y + size.y * kInset;
    const float surface = (facing > 0 ? boxMax.z : boxMin.z) + facing * kTouch;
    const Vec3 lift(0, 0, facing * kToolLift);

    // Lifted over the first stroke's start, the strokes back and forth from top
    // to bottom, lifted over the last stroke's end.
    struct Key {
        Vec3 position;
        float swing;
    };
    std::vector<Key> keys;
    for (int s = 0; s < kStrokes; ++s) {
        const float y = top + (bottom - top) * static_cast<float>(s) / static_cast<float>(kStrokes - 1);
        const bool rightward = s % 2 == 0;
        keys.push_back({{rightward ? left : right, y, surface}, rightward ? -kSwingDegrees : kSwingDegrees});
        keys.push_back({{rightward ? right : left, y, surface}, rightward ? kSwingDegrees : -kSwingDegrees});
    }
    keys.insert(keys.begin(), {keys.front().position + lift, 0});
    keys.push_back({keys.back().position + lift, 0});

    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Once);
    const float step = kStrokeClipSeconds / static_cast<float>(keys.size() - 1);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const float time = step * static_cast<float>(k);
        clip->AddPositionKey(time, keys[k].position);
        clip->AddRotationKey(time, Pose(keys[k].swing, facing));
    }
    return clip;
}

}  // namespace gallery

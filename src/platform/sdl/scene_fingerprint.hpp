#pragma once
// A digest of what the 3-D view shows, in three parts: the views (cameras:
// where they look from, how, into which rectangle and clear colour), the
// lighting (lights and the ambient colour) and the content (the mesh
// renderers some camera can see with their places, meshes and materials, the
// particles and 3-D labels). Objects out of every camera's view are left out, so a crowd
// walking in a room nobody looks at changes nothing. Two equal digests mean
// the 3-D view has not changed. The look of one mesh renderer, particle
// system or label alone tells which of them changed, and so where the view must be drawn again.

#include <cstdint>
#include <vector>

#include "platform/sdl/scene_contents.hpp"

namespace engine::sdl {

struct SceneDigest {
    std::uint64_t views = 0;
    std::uint64_t lighting = 0;
    std::uint64_t content = 0;
    bool operator==(const SceneDigest&) const = default;
};

// shown: the mesh renderers inside some camera's view. looks: filled with the look of each of
// them, then of each particle system, then of each 3-D label, in the scene's order.
SceneDigest SceneFingerprint(const SceneContents& scene, const std::vector<const MeshRenderer*>& shown,
                             std::vector<std::uint64_t>& looks);

}  // namespace engine::sdl

#pragma once
// A digest of what the 3-D view shows, in two parts: the views (cameras:
// where they look from, how, into which rectangle and clear colour) and the
// content (lights and the ambient colour, the mesh renderers some camera can
// see with their places, meshes and materials, and 3-D labels). Objects out of
// every camera's view are left out, so a crowd walking in a room nobody looks
// at changes nothing. Two equal digests mean the 3-D view has not changed.

#include <cstdint>

#include "platform/sdl/scene_contents.hpp"

namespace engine::sdl {

struct SceneDigest {
    std::uint64_t views = 0;
    std::uint64_t content = 0;
    bool operator==(const SceneDigest&) const = default;
};

// shown: the mesh renderers inside some camera's view.
SceneDigest SceneFingerprint(const SceneContents& scene, const std::vector<const MeshRenderer*>& shown);

}  // namespace engine::sdl

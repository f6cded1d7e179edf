#pragma once
// A digest of the 3-D state that is set by plain fields rather than setters:
// cameras, lights and the ambient colour, the meshes and materials of mesh
// renderers, and 3-D labels. Transforms are left out (their setters count in
// DrawRevision). Two equal digests mean the 3-D view has not changed.

#include <cstdint>

#include "platform/sdl/scene_contents.hpp"

namespace engine::sdl {

std::uint64_t SceneFingerprint(const SceneContents& scene);

}  // namespace engine::sdl

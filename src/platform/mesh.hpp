#pragma once
// Triangle meshes: positions, normals and vertex colours (flat-shaded art needs no textures).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.hpp"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 0, -1};
    Color color{};
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    // Bumped whenever the data changes, so a renderer re-uploads only then.
    std::uint64_t revision = 0;

    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine

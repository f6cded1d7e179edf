#pragma once
// GPU copies of meshes: uploaded on first draw, again only when the mesh's
// revision changes, and released once the mesh itself is gone.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/mesh.hpp"
#include "platform/sdl/gl_objects.hpp"

namespace engine::sdl {

struct GpuMesh {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    std::uint64_t revision = 0;
    std::weak_ptr<const Mesh> source;
    Vec3 boundsMin{0};
    Vec3 boundsSize{0};
};

class GpuMeshCache {
public:
    // The uploaded mesh, ready to draw; null for an empty mesh.
    const GpuMesh* Get(const MeshPtr& mesh);
    // Releases the copies of meshes nobody holds any more.
    void ReleaseUnused();
    std::size_t size() const { return meshes_.size(); }

private:
    static void Upload(const Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine::sdl

/*
 * Keeps one set of GL buffers per mesh, keyed by the mesh's address, and refills it when the
 * mesh's revision moves on. Get finds or makes the entry and calls Upload when the data is new or
 * changed. Entries hold only a weak reference, so the cache does not keep a mesh alive, and
 * ReleaseUnused erases those whose mesh has died.
 */
#include "platform/sdl/gpu_mesh_cache.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/log.hpp"

namespace engine::sdl {

// The returned pointer leads into the map. It survives the insertion of other meshes, but not the
// erasure of its own entry.
const GpuMesh* GpuMeshCache::Get(const MeshPtr& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    auto it = meshes_.find(mesh.get());
    // The same address may now hold another mesh: the old one died in between.
    if (it != meshes_.end() && it->second.source.lock() != mesh) {
        meshes_.erase(it);
        it = meshes_.end();
    }
    if (it == meshes_.end()) {
        GpuMesh gpu;
        gpu.vertexArray = MakeVertexArray();
        gpu.vertices = MakeBuffer();
        gpu.indices = MakeBuffer();
        gpu.source = mesh;
        Upload(*mesh, gpu);
        it = meshes_.emplace(mesh.get(), std::move(gpu)).first;
    } else if (it->second.revision != mesh->revision) {
        Upload(*mesh, it->second);
    }
    // A rejected mesh keeps its entry with a count of 0, so it yields null here without being
    // checked and logged again until its revision changes.
    return it->second.indexCount > 0 ? &it->second : nullptr;
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    gpu.revision = mesh.revision;
    // max_element needs at least one index to point at; Get has already turned empty meshes away.
    const std::uint32_t largest = *std::max_element(mesh.indices.begin(), mesh.indices.end());
    if (largest >= mesh.vertices.size() || mesh.indices.size() % 3 != 0) {
        Log::Error("Renderer: a mesh with " + std::to_string(mesh.vertices.size()) + " vertices has " +
                   std::to_string(mesh.indices.size()) + " indices up to " + std::to_string(largest) + "; not drawn");
        gpu.indexCount = 0;
        return;
    }
    glBindVertexArray(gpu.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // The vertex array records the element buffer binding, so this must happen while it is bound.
    // Draws then need only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.boundsMin = mesh.BoundsMin();
    gpu.boundsSize = mesh.BoundsMax() - gpu.boundsMin;
}

void GpuMeshCache::ReleaseUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        it = it->second.source.expired() ? meshes_.erase(it) : std::next(it);
    }
}

}  // namespace engine::sdl

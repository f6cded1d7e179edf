/*
 * Gives a renderer its own material on demand and computes its world box.
 */
#include "platform/scene3d/mesh_renderer.hpp"

namespace engine {

Material& MeshRenderer::material() {
    // Assigning another sharedMaterial also ends ownership, so the next call copies that one.
    if (!hasOwnInstance()) {
        instance_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        instance_->name += " (Instance)";
        sharedMaterial = instance_;
    }
    return *instance_;
}

void MeshRenderer::SetMaterialInstance(MaterialPtr instance) {
    // The copy must precede the move, which empties `instance`.
    sharedMaterial = instance;
    instance_ = std::move(instance);
}

Bounds MeshRenderer::bounds() const {
    if (!mesh || mesh->vertices.empty()) {
        const Vec3 at = transform().position();
        return {at, at};
    }
    return Bounds::Transformed(transform().LocalToWorld(), mesh->BoundsMin(), mesh->BoundsMax());
}

}  // namespace engine

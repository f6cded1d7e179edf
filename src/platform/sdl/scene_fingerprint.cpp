/*
 * Reduces the scene to 64-bit hashes, so that a frame can be compared with an earlier one without
 * keeping the earlier scene. Cameras and lights are mixed straight into their own digests, while
 * each mesh renderer, particle system and label first gets a hash of its own in looks, and the
 * content digest is made from those. Hashing depends on order, so the same objects listed in
 * another order give another result.
 */
#include "platform/sdl/scene_fingerprint.hpp"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/scene3d/light.hpp"
#include "platform/sdl/byte_digest.hpp"

namespace engine::sdl {
namespace {

// FNV-1a over the bytes of what is mixed in.
class Digest {
public:
    // Hashes the bytes of the value itself, so a pointer counts by its address and not by what it
    // points to. A std::string would fail the assertion, which is why callers turn text into a
    // std::string_view first.
    template <class T>
    Digest& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) Mix(byte);
        return *this;
    }
    Digest& Add(std::string_view text) {
        // The length goes in first, so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(text.size());
        for (char c : text) Mix(static_cast<unsigned char>(c));
        return *this;
    }
    std::uint64_t value() const { return hash_; }

private:
    void Mix(unsigned char byte) {
        hash_ ^= byte;
        hash_ *= 1099511628211ull;
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Where an object is: the visible changes of its transform and of every
// parent's (their matrices would differ by rounding noise from frame to frame).
void AddPlace(Digest& digest, const Transform& transform) {
    // Walks from the object up to its root, so moving a parent changes the hash of everything
    // below it. The addresses make a change of parent count as well.
    for (const Transform* t = &transform; t; t = t->parent()) digest.Add(t).Add(t->shownChanges());
}

void AddCamera(Digest& digest, const Camera& camera) {
    digest.Add(&camera).Add(camera.ProjectionMatrix()).Add(camera.clearFlags).Add(camera.backgroundColor);
    digest.Add(camera.depth).Add(camera.viewportRect).Add(camera.targetTexture.get());
    AddPlace(digest, camera.transform());
}

void AddMaterial(Digest& digest, const Material* material) {
    digest.Add(material);
    // The null address is already mixed in, so losing or gaining a material still changes the
    // hash.
    if (!material) return;
    digest.Add(material->shader).Add(material->color).Add(material->renderQueue());
    const RenderTexture* texture = material->mainTexture.get();
    // The revision tells new pixels in the same texture object, which its address alone would
    // miss.
    digest.Add(texture).Add(texture ? texture->revision() : 0);
    for (const auto& [name, value] : material->floats()) digest.Add(std::string_view(name)).Add(value);
}

// Its mesh, place and material.
std::uint64_t MeshLook(const MeshRenderer& renderer) {
    Digest digest;
    const Mesh* mesh = renderer.mesh.get();
    digest.Add(&renderer).Add(mesh).Add(mesh ? mesh->revision : 0);
    AddPlace(digest, renderer.transform());
    AddMaterial(digest, renderer.drawnMaterial().get());
    return digest.value();
}

// Where its particles are and how they look.
std::uint64_t ParticlesLook(const ParticleSystem& system) {
    const std::vector<ParticleView> particles = system.particles();
    // The transform is left out because particle positions are in world space already.
    return DigestBytes(particles.data(), particles.size() * sizeof(ParticleView), reinterpret_cast<std::uintptr_t>(&system));
}

// Its text, how it is set and its place.
std::uint64_t LabelLook(const TextMesh3D& label) {
    Digest digest;
    digest.Add(&label).Add(std::string_view(label.text)).Add(label.color).Add(label.fontSize);
    digest.Add(label.alignment).Add(label.anchor).Add(label.richText).Add(label.maxWidth).Add(label.minFontSize);
    AddPlace(digest, label.transform());
    return digest.value();
}

}  // namespace

SceneDigest SceneFingerprint(const SceneContents& scene, const std::vector<const MeshRenderer*>& shown,
                             std::vector<std::uint64_t>& looks) {
    Digest views;
    for (const Camera* camera : scene.cameras) AddCamera(views, *camera);
    Digest lighting;
    if (const Lighting* current = Lighting::Current()) lighting.Add(current->ambientColor);
    for (const Light* light : scene.lights) {
        lighting.Add(light).Add(light->type).Add(light->color).Add(light->intensity).Add(light->range);
        AddPlace(lighting, light->transform());
    }
    // Items in the scene renderer reads this list by position, so the order of the three loops
    // below must stay as it is.
    looks.clear();
    for (const MeshRenderer* renderer : shown) looks.push_back(MeshLook(*renderer));
    for (const ParticleSystem* system : scene.particles) looks.push_back(ParticlesLook(*system));
    for (const TextMesh3D* label : scene.labels) looks.push_back(LabelLook(*label));
    Digest content;
    for (const std::uint64_t look : looks) content.Add(look);
    return {views.value(), lighting.value(), content.value()};
}

}  // namespace engine::sdl

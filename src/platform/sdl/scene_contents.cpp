/*
 * Walks each live scene's object tree from the roots down and files every enabled component it
 * recognises into the list for its type. Gather starts Collect at each root, and Collect calls
 * itself for the children, handing down whether a UI object lies above them. The lists hold raw
 * pointers, so they are good only while those components exist.
 */
#include "platform/sdl/scene_contents.hpp"

#include <algorithm>

namespace engine::sdl {
namespace {

void Collect(const GameObject& object, bool underUi, SceneContents& out) {
    // Ends the walk for the whole subtree: an active child of an inactive object is not gathered.
    if (!object.activeSelf()) return;
    underUi = underUi || object.transform().rect() != nullptr;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->enabled()) continue;
        if (auto* camera = dynamic_cast<Camera*>(c)) {
            out.cameras.push_back(camera);
        } else if (auto* light = dynamic_cast<Light*>(c)) {
            out.lights.push_back(light);
        } else if (auto* mesh = dynamic_cast<MeshRenderer*>(c)) {
            out.meshes.push_back(mesh);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
            (underUi ? out.uiParticles : out.particles).push_back(particles);
        } else if (auto* label = dynamic_cast<TextMesh3D*>(c)) {
            out.labels.push_back(label);
        }
    }
    for (const auto& child : object.children()) Collect(*child, underUi, out);
}

}  // namespace

SceneContents SceneContents::Gather(const Engine& engine) {
    SceneContents contents;
    for (Scene* scene : engine.scenes()) {
        if (!scene->live()) continue;
        for (const auto& root : scene->roots()) Collect(*root, false, contents);
    }
    // Stable, so cameras of equal depth keep the order of the walk.
    std::stable_sort(contents.cameras.begin(), contents.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return contents;
}

}  // namespace engine::sdl

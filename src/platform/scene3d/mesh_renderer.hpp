#pragma once
// Draws a mesh on its object with a material.
//
// What a renderer reads: mesh (re-uploaded when its revision changes),
// drawnMaterial(), the object's LocalToWorld(), and isActiveAndEnabled()
// (a disabled renderer or an inactive object draws nothing).
//
// Materials: sharedMaterial is the material the renderer draws, possibly shared
// with others. material() makes it the renderer's own instance on first use (a
// copy of the shared one, which then stays untouched) and returns the same
// instance from then on. A copy of an object (Instantiate) keeps pointing at the
// very material object its original draws, instance or not, so a copy shows
// every later change made through the original's material(); the copy's own
// material() would make it a fresh instance of its own.

#include "platform/component.hpp"
#include "platform/mesh.hpp"
#include "platform/scene3d/bounds.hpp"
#include "platform/scene3d/material.hpp"

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr sharedMaterial;

    // This renderer's own material, made on first call.
    Material& material();
    // Makes the given material this renderer's own (null falls back to a default one on next use).
    void SetMaterialInstance(MaterialPtr instance);
    bool hasOwnInstance() const { return instance_ && instance_ == sharedMaterial; }
    // What is drawn: the own instance once made, else the shared material (may be null).
    const MaterialPtr& drawnMaterial() const { return sharedMaterial; }

    // The world box around the mesh; an empty box at the object's position when there is no mesh.
    Bounds bounds() const;

    // A copy starts without an instance of its own.
    void Attached() override { instance_.reset(); }

private:
    MaterialPtr instance_;
};

}  // namespace engine

#pragma once
// The painting tools, modelled along +y with the tip at the origin so that an
// animation placing the object places the tip. Vertex-coloured, lit.

#include "platform/mesh.hpp"

namespace gallery {

// A round brush: paint-tipped bristles, a metal ferrule, a lacquered handle.
engine::MeshPtr MakeBrushMesh();
// A hexagonal pencil: graphite point, sharpened wood, yellow body, metal band, eraser.
engine::MeshPtr MakePencilMesh();

}  // namespace gallery

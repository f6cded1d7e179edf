#pragma once
// Simple lit, vertex-coloured meshes the gallery room and its visitors are
// built from, each centred on the origin unless said otherwise.

#include "platform/mesh.hpp"

namespace scenes::shapes {

engine::MeshPtr Box(engine::Vec3 size, engine::Color color);
// Upright along y, from y = 0 to y = height.
engine::MeshPtr Cylinder(float radius, float height, int segments, engine::Color color);
engine::MeshPtr Sphere(float radius, int rings, int segments, engine::Color color);
// A flat rectangle in the xy plane facing -z.
engine::MeshPtr Quad(engine::Vec2 size, engine::Color color);

}  // namespace scenes::shapes

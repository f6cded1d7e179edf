/*
 * Generates the vertices and indices of simple solids. Box, Cylinder, Sphere and Quad work out the
 * corners and one normal for each face and pass them to AddQuad, which appends them to the mesh.
 * Faces share no vertices, so each keeps its own normal and edges look hard. Ring and segment
 * counts are divisors and must be above zero, and a solid shape needs at least 3 segments.
 */
#include "scenes/shapes.hpp"

#include <cmath>
#include <memory>
#include <numbers>

namespace scenes::shapes {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// Corners must go round the face in order, as the quad is split along the diagonal from corner 0
// to corner 2. Indices are offset by the vertices already present: the second quad of a mesh gets
// 4, 5, 6 and 4, 6, 7.
void AddQuad(engine::Mesh& mesh, const Vec3 (&corners)[4], Vec3 normal, Color color) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners) mesh.vertices.push_back({corner, normal, color});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

}  // namespace

engine::MeshPtr Box(Vec3 size, Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the axes in cyclic order keeps u cross v equal to n: for axis 1 the normal is y,
        // u is z and v is x.
        const Vec3 n = axes[axis], u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 c = n * side * h[axis];
            // The sign of side in dv reverses the corner order on the negative face, so both faces
            // wind the same way seen from outside.
            const Vec3 du = u * h[(axis + 1) % 3], dv = v * h[(axis + 2) % 3] * side;
            AddQuad(*mesh, {c - du - dv, c + du - dv, c + du + dv, c - du + dv}, n * side, color);
        }
    }
    return mesh;
}

engine::MeshPtr Cylinder(float radius, float height, int segments, Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float step = kTurn / static_cast<float>(segments);
    auto ring = [&](float a, float y) { return Vec3(radius * std::cos(a), y, radius * std::sin(a)); };
    for (int i = 0; i < segments; ++i) {
        const float a = step * static_cast<float>(i), b = a + step;
        // The normal points through the middle of the slice, half a step past a, which is square
        // to the flat side.
        const Vec3 n = glm::normalize(Vec3(std::cos(a + step / 2), 0, std::sin(a + step / 2)));
        AddQuad(*mesh, {ring(a, 0), ring(a, height), ring(b, height), ring(b, 0)}, n, color);
        // The caps are triangles passed as quads: the centre is given twice, so the second
        // triangle has no area.
        AddQuad(*mesh, {Vec3(0, height, 0), ring(b, height), ring(a, height), Vec3(0, height, 0)}, {0, 1, 0}, color);
        AddQuad(*mesh, {Vec3(0), ring(a, 0), ring(b, 0), Vec3(0)}, {0, -1, 0}, color);
    }
    return mesh;
}

engine::MeshPtr Sphere(float radius, int rings, int segments, Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    auto point = [&](int ring, int segment) {
        // Ring 0 is the top pole and the last ring the bottom pole. With 4 rings, ring 1 lies 45
        // degrees from the top. At a pole two corners coincide and one of the quad's triangles
        // collapses.
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = kTurn * static_cast<float>(segment) / static_cast<float>(segments);
        return Vec3(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // Faceted: one normal per face reads as low-poly.
            const Vec3 n = glm::normalize(a + b + c + d);
            AddQuad(*mesh, {a * radius, b * radius, c * radius, d * radius}, n, color);
        }
    }
    return mesh;
}

engine::MeshPtr Quad(engine::Vec2 size, Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float x = size.x / 2, y = size.y / 2;
    AddQuad(*mesh, {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, {0, 0, -1}, color);
    return mesh;
}

}  // namespace scenes::shapes

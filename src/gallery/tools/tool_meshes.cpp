/*
 * Builds the brush and pencil meshes from stacked ring sections around the y axis. Each tool is a
 * list of sections from the tip upward, which Build feeds to one ToolBuilder that appends vertices
 * and indices to a single mesh. Sections share no vertices, so each keeps its own colour and
 * normals.
 */
#include "gallery/tools/tool_meshes.hpp"

#include <cmath>
#include <memory>
#include <numbers>

namespace gallery {
namespace {

using engine::Color;
using engine::Vec3;

// One section of a tool: a ring from (y0, r0) to (y1, r1) around the y axis.
struct Section {
    float y0, y1;
    float r0, r1;
    int segments;
    Color color;
    bool smooth;  // round (normals per vertex) or faceted (normals per face)
};

// Each segment adds 10 vertices and 4 triangles when both radii are above zero: a side quad and
// one cap wedge per end. The brush, with 5 sections of 16 segments, comes to 800 vertices.
class ToolBuilder {
public:
    void Add(const Section& s) {
        // The y part of the outward normal before normalizing. A section widening from 0.004 to
        // 0.026 over a height of 0.05 gives -0.44, so its sides face partly down. y0 and y1 must
        // differ.
        const float slope = (s.r0 - s.r1) / (s.y1 - s.y0);
        const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(s.segments);
        for (int i = 0; i < s.segments; ++i) {
            const float a = step * static_cast<float>(i), b = a + step;
            // A faceted side uses the angle of its middle for both edges, which makes its shading
            // flat.
            const Vec3 na = SideNormal(s.smooth ? a : a + step * 0.5f, slope);
            const Vec3 nb = SideNormal(s.smooth ? b : a + step * 0.5f, slope);
            Quad(Ring(a, s.r0, s.y0), Ring(b, s.r0, s.y0), Ring(b, s.r1, s.y1), Ring(a, s.r1, s.y1), na, nb, s.color);
            // The caps cover the ledge where neighbouring sections differ in radius. Corner order
            // is opposite at the two ends, so that one faces down and the other up.
            if (s.r0 > 0) Triangle(Vec3(0, s.y0, 0), Ring(a, s.r0, s.y0), Ring(b, s.r0, s.y0), Vec3(0, -1, 0), s.color);
            if (s.r1 > 0) Triangle(Vec3(0, s.y1, 0), Ring(b, s.r1, s.y1), Ring(a, s.r1, s.y1), Vec3(0, 1, 0), s.color);
        }
    }

    // Moves the mesh out, so the builder is spent afterwards.
    engine::MeshPtr Finish() { return std::make_shared<const engine::Mesh>(std::move(mesh_)); }

private:
    static Vec3 Ring(float angle, float radius, float y) {
        return {radius * std::cos(angle), y, radius * std::sin(angle)};
    }
    static Vec3 SideNormal(float angle, float slope) {
        return glm::normalize(Vec3(std::cos(angle), slope, std::sin(angle)));
    }

    std::uint32_t Vertex(const Vec3& p, const Vec3& n, const Color& c) {
        mesh_.vertices.push_back({p, n, c});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }
    // Corners counter-clockwise seen from outside.
    void Quad(Vec3 a0, Vec3 b0, Vec3 b1, Vec3 a1, Vec3 na, Vec3 nb, const Color& c) {
        const auto i0 = Vertex(a0, na, c), i1 = Vertex(b0, nb, c), i2 = Vertex(b1, nb, c), i3 = Vertex(a1, na, c);
        // The angle grows from +x toward +z; with that direction, this order makes both triangles
        // face outward.
        mesh_.indices.insert(mesh_.indices.end(), {i0, i2, i1, i0, i3, i2});
    }
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 n, const Color& color) {
        const auto i0 = Vertex(a, n, color), i1 = Vertex(b, n, color), i2 = Vertex(c, n, color);
        mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2});
    }

    engine::Mesh mesh_;
};

engine::MeshPtr Build(std::initializer_list<Section> sections) {
    ToolBuilder builder;
    for (const Section& section : sections) builder.Add(section);
    return builder.Finish();
}

const Color kMetal = Color::FromBytes(196, 198, 204);

}  // namespace

engine::MeshPtr MakeBrushMesh() {
    const Color paint = Color::FromBytes(214, 58, 42);
    const Color bristles = Color::FromBytes(92, 64, 40);
    const Color lacquer = Color::FromBytes(150, 28, 24);
    return Build({
        {0.00f, 0.05f, 0.004f, 0.026f, 16, paint, true},
        {0.05f, 0.17f, 0.026f, 0.031f, 16, bristles, true},
        {0.17f, 0.27f, 0.033f, 0.030f, 16, kMetal, true},
        {0.27f, 0.84f, 0.030f, 0.021f, 16, lacquer, true},
        {0.84f, 0.87f, 0.021f, 0.008f, 16, lacquer, true},
    });
}

engine::MeshPtr MakePencilMesh() {
    const Color graphite = Color::FromBytes(52, 52, 58);
    const Color wood = Color::FromBytes(232, 196, 146);
    const Color body = Color::FromBytes(248, 196, 32);
    const Color eraser = Color::FromBytes(240, 140, 150);
    // The round metal band is slightly wider than the six-sided body, so it encloses the body's
    // corners.
    return Build({
        {0.00f, 0.03f, 0.001f, 0.007f, 6, graphite, false},
        {0.03f, 0.12f, 0.007f, 0.026f, 6, wood, false},
        {0.12f, 0.74f, 0.026f, 0.026f, 6, body, false},
        {0.74f, 0.80f, 0.028f, 0.028f, 16, kMetal, true},
        {0.80f, 0.86f, 0.026f, 0.026f, 16, eraser, true},
    });
}

}  // namespace gallery

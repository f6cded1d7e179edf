#include "gallery/canvas_board.hpp"

#include <algorithm>
#include <memory>

#include "platform/mesh.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/scene3d/mesh_renderer.hpp"

namespace gallery {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Behind the picture plane (the paint lies towards -z).
constexpr float kCanvasDepth = 0.004f;
constexpr float kFrameDepth = 0.008f;
constexpr float kFrameWidth = 0.07f;
// The back: the linen just behind the frame, the stretcher bars behind it.
constexpr float kLinenDepth = 0.012f;
constexpr float kBarDepth = 0.06f;
constexpr float kBarWidth = 0.1f;
constexpr float kBraceWidth = 0.08f;
constexpr Color kCanvasColor = Color::FromBytes(250, 246, 236);
constexpr Color kFrameColor = Color::FromBytes(138, 96, 58);
constexpr Color kLinenColor = Color::FromBytes(214, 198, 168);
constexpr Color kBarColor = Color::FromBytes(201, 164, 112);
constexpr Color kBarEdgeColor = Color::FromBytes(168, 130, 84);

// A flat rectangle at depth z facing along facing (-1: the camera's side, +1: the back).
void AddQuad(engine::Mesh& mesh, Vec2 low, Vec2 high, float z, float facing, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        mesh.vertices.push_back({Vec3(corner, z), Vec3(0, 0, facing), color});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A side face of a bar, from edge a to edge b along the bar's depth.
void AddSide(engine::Mesh& mesh, Vec3 a, Vec3 b, float depth, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 back(0, 0, depth);
    for (const Vec3 corner : {a, b, b + back, a + back}) mesh.vertices.push_back({corner, normal, kBarEdgeColor});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A wooden bar from low to high (its face towards the back), with its four sides.
void AddBar(engine::Mesh& mesh, Vec2 low, Vec2 high) {
    const float front = kLinenDepth, back = kLinenDepth + kBarDepth;
    AddQuad(mesh, low, high, back, 1, kBarColor);
    const float depth = kBarDepth;
    AddSide(mesh, Vec3(low.x, low.y, front), Vec3(high.x, low.y, front), depth, Vec3(0, -1, 0));
    AddSide(mesh, Vec3(high.x, high.y, front), Vec3(low.x, high.y, front), depth, Vec3(0, 1, 0));
    AddSide(mesh, Vec3(low.x, high.y, front), Vec3(low.x, low.y, front), depth, Vec3(-1, 0, 0));
    AddSide(mesh, Vec3(high.x, low.y, front), Vec3(high.x, high.y, front), depth, Vec3(1, 0, 0));
}

engine::MeshPtr MakeFront(Vec2 half) {
    auto mesh = std::make_shared<engine::Mesh>();
    AddQuad(*mesh, -half, half, kCanvasDepth, -1, kCanvasColor);
    const Vec2 frame = half + Vec2(kFrameWidth);
    AddQuad(*mesh, -frame, frame, kFrameDepth, -1, kFrameColor);
    return mesh;
}

// The linen over the frame's back, the four stretcher bars inside its edge, and
// the cross braces a canvas of that size needs.
engine::MeshPtr MakeBack(Vec2 half) {
    auto mesh = std::make_shared<engine::Mesh>();
    const Vec2 frame = half + Vec2(kFrameWidth);
    AddQuad(*mesh, -frame, frame, kFrameDepth, 1, kFrameColor);
    AddQuad(*mesh, -half, half, kLinenDepth, 1, kLinenColor);
    const Vec2 inner = half - Vec2(kBarWidth);
    AddBar(*mesh, {-half.x, inner.y}, {half.x, half.y});
    AddBar(*mesh, {-half.x, -half.y}, {half.x, -inner.y});
    AddBar(*mesh, {-half.x, -inner.y}, {-inner.x, inner.y});
    AddBar(*mesh, {inner.x, -inner.y}, {half.x, inner.y});
    const float brace = kBraceWidth * 0.5f;
    // Tall canvases get a crossbar, wide ones an upright, large ones both.
    if (half.y >= half.x * 0.9f) AddBar(*mesh, {-inner.x, -brace}, {inner.x, brace});
    if (half.x >= half.y * 0.9f) AddBar(*mesh, {-brace, -inner.y}, {brace, inner.y});
    return mesh;
}

void AddBoardPart(engine::Engine& engine, engine::GameObject& root, const char* name, engine::MeshPtr mesh,
                  const engine::MaterialPtr& material) {
    engine::GameObject* object = engine.CreateObject(name, &root);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->sharedMaterial = material;
}

}  // namespace

Vec2 AddCanvasBoard(engine::Engine& engine, engine::GameObject& root, Vec2 worldSize) {
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
    material->name = "Canvas board";
    const Vec2 half = worldSize * 0.5f;
    AddBoardPart(engine, root, "Canvas Board", MakeFront(half), material);
    AddBoardPart(engine, root, "Canvas Back", MakeBack(half), material);
    return worldSize + Vec2(2 * kFrameWidth);
}

}  // namespace gallery

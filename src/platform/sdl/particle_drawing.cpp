/*
 * Draws each particle as a tinted, rotated square showing one shared dot image. ParticleDot
 * supplies the atlas slot, making the image the first time, and the two Add functions append one
 * quad per particle to their batch. They differ only in the axes the square is built on: the
 * camera's for 3-D, the screen's for UI effects.
 */
#include "platform/sdl/particle_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::sdl {
namespace {

const std::string kDotKey = "\x01particle-dot";
constexpr int kDotSide = 32;

RgbaImage SoftDot() {
    RgbaImage image(kDotSide, kDotSide);
    const float centre = (kDotSide - 1) * 0.5f;
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            // Distance from the centre, where 1 is half the image's side. The corners reach about
            // 1.37 and end up fully transparent.
            const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kDotSide * 0.5f);
            // Alpha is full up to a radius of 0.55 and falls to nothing at 1. The cubic below
            // smooths both ends of that ramp; at radius 0.775, t is 0.5 and alpha about half.
            const float t = std::clamp((1.0f - r) / 0.45f, 0.0f, 1.0f);
            const std::size_t i = (static_cast<std::size_t>(y) * kDotSide + static_cast<std::size_t>(x)) * 4;
            // Colour is white throughout, so the shape lies in alpha alone.
            image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;
            image.pixels[i + 3] = static_cast<std::uint8_t>(std::lround(t * t * (3 - 2 * t) * 255));
        }
    }
    return image;
}

// The two half-axes of a square of this size turned by degrees in the plane of (right, up).
template <class V>
void SquareAxes(const V& right, const V& up, float size, float degrees, V& axisX, V& axisY) {
    // Turns from right towards up. With size 10, 0 degrees gives 5 right and 5 up; 90 degrees
    // gives 5 up and 5 left. Halves are used because corners lie at the centre plus or minus both
    // axes.
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians) * size * 0.5f;
    const float s = std::sin(radians) * size * 0.5f;
    axisX = right * c + up * s;
    axisY = up * c - right * s;
}

}  // namespace

const AtlasSlot& ParticleDot(TextureAtlas& atlas) {
    if (const AtlasSlot* dot = atlas.Find(kDotKey)) return *dot;
    atlas.Insert(kDotKey, SoftDot());
    return *atlas.Find(kDotKey);
}

void AddParticles(BillboardBatch& batch, const ParticleSystem& system, const AtlasSlot& dot, const Vec3& cameraRight,
                  const Vec3& cameraUp) {
    batch.SetTexture(dot.texture);
    for (const ParticleView& p : system.particles()) {
        Vec3 axisX, axisY;
        SquareAxes(cameraRight, cameraUp, p.size, p.rotation, axisX, axisY);
        const Rgba8 color = Rgba8::From(p.color);
        // Corners go round the square from bottom left through top left. The bottom edge takes
        // uvMax.y, since v grows downwards in the image.
        batch.AddQuad({p.position - axisX - axisY, {dot.uvMin.x, dot.uvMax.y}, color},
                      {p.position - axisX + axisY, {dot.uvMin.x, dot.uvMin.y}, color},
                      {p.position + axisX + axisY, {dot.uvMax.x, dot.uvMin.y}, color},
                      {p.position + axisX - axisY, {dot.uvMax.x, dot.uvMax.y}, color});
    }
}

void AddScreenParticles(UiBatch& batch, const ParticleSystem& system, const AtlasSlot& dot) {
    batch.SetTexture(dot.texture);
    for (const ParticleView& p : system.particles()) {
        Vec2 axisX, axisY;
        SquareAxes(Vec2(1, 0), Vec2(0, 1), p.size, p.rotation, axisX, axisY);
        const Vec2 centre(p.position.x, p.position.y);
        UiVertex v;
        v.color = Rgba8::From(p.color);
        // Returns a copy of the shared vertex after setting both fields, so the order in which the
        // four arguments are evaluated does not matter.
        auto corner = [&](Vec2 position, Vec2 uv) {
            v.position = position;
            v.uv = uv;
            return v;
        };
        batch.AddQuad(corner(centre - axisX - axisY, {dot.uvMin.x, dot.uvMax.y}),
                      corner(centre - axisX + axisY, {dot.uvMin.x, dot.uvMin.y}),
                      corner(centre + axisX + axisY, {dot.uvMax.x, dot.uvMin.y}),
                      corner(centre + axisX - axisY, {dot.uvMax.x, dot.uvMax.y}));
    }
}

}  // namespace engine::sdl

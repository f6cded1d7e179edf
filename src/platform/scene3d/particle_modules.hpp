#pragma once
// The settings of a particle system, grouped the way effects are authored.
// Units are the system's own: world units in a 3-D scene, canvas pixels on a
// UI object; the scale of the object and its parents then applies.

#include <vector>

#include "platform/math.hpp"

namespace engine {

// A constant (min == max) or a value drawn uniformly between two constants.
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
};

enum class ParticleSimulationSpace { Local, World };

struct ParticleMainModule {
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};  // degrees about the view axis
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 units/s² downwards (world -y)
    int maxParticles = 1000;
    bool playOnAwake = true;
    // Local: particles move with the object; World: they stay where they were emitted.
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
};

// count particles at time seconds into each cycle, repeated cycles times, interval apart.
struct ParticleBurst {
    float time = 0;
    int count = 0;
    int cycles = 1;
    float interval = 0.01f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second; may be changed while playing
    std::vector<ParticleBurst> bursts;
};

// Cone: from a disc of radius in the local x-y plane, spreading up to angle from +z.
// Sphere: from inside a ball of radius, outwards. Circle: from a disc in the x-y plane, outwards in it.
enum class ParticleShapeType { Cone, Sphere, Circle };

struct ParticleShapeModule {
    bool enabled = true;  // off: every particle starts at the origin moving along +z
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25;  // degrees (cone)
    float radius = 1;
};

// Multiplies the start colour, from start to end over each particle's life (end alpha 0 fades out).
struct ParticleColorOverLifetime {
    bool enabled = false;
    Color start = Color::White();
    Color end = Color::White();
};

// Multiplies the start size, linearly from start to end over each particle's life.
struct ParticleSizeOverLifetime {
    bool enabled = false;
    float start = 1;
    float end = 1;
};

}  // namespace engine

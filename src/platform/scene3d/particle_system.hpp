#pragma once
// A particle effect: emits by rate and bursts, moves, colours, sizes and ages
// its particles. The ParticleSystemRunner steps every enabled system once a
// frame with the scaled frame time, after Update.
//
// What a renderer reads: particles() (world positions, size, colour, rotation
// in degrees about the view axis), drawn as camera-facing squares, and
// isActiveAndEnabled(). On a UI object (world space = screen pixels) the same
// numbers are canvas pixels: sizes, speeds and the shape's radius grow with the
// scale of the object and its parents (so with the canvas), and gravity pulls
// towards the bottom of the screen.
//
// Playing: Play() starts a cycle (or resumes after Pause); Stop() ends the
// emission and lets the living particles finish (Stop(true) removes them too);
// a system that is not looping stops emitting after one duration. isPlaying()
// holds while it emits or has living particles and is not paused. Emit() adds
// particles at once, whether playing or not; they live out their lifetime.
// Enabling the object plays it when playOnAwake is set; disabling stops and
// clears it.

#include <cstdint>
#include <vector>

#include "platform/component.hpp"
#include "platform/scene3d/particle_modules.hpp"
#include "platform/scene3d/particle_random.hpp"

namespace engine {

struct ParticleView {
    Vec3 position{0};
    float size = 1;
    Color color{};
    float rotation = 0;
};

class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    // A frame longer than this is simulated as this long, so a stall cannot flood the effect.
    static constexpr float kLongestStep = 1.0f;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;

    void Play();
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    void Emit(int count);
    // One step of the simulation (the runner calls it every frame).
    void Simulate(float deltaSeconds);

    bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    std::vector<ParticleView> particles() const;

    // Restarts the random sequence; copies of a system start from the same seed.
    void SetRandomSeed(std::uint32_t seed);
    std::uint32_t randomSeed() const { return seed_; }

    void Attached() override { random_.Seed(seed_); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position{0};  // in the simulation space
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color{};
        float rotation = 0;
    };

    void Age(float seconds);
    void AdvanceEmission(float seconds);
    void EmitBurstsBetween(float from, float to);
    void Spawn(int count);
    float cycleLength() const;
    float scaleFactor() const;
    Vec3 gravity() const;

    std::vector<Particle> particles_;
    ParticleRandom random_;
    std::uint32_t seed_ = 1;
    float time_ = 0;
    float rateCarry_ = 0;
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace engine

/*
 * Runs a particle effect in steps: Simulate first ages and moves the living particles, then emits
 * new ones for the same span of time. Rate, bursts and Emit all end in Spawn, which applies the
 * particle cap and stores each particle in the chosen simulation space. particles() turns that
 * stored state into world values and leaves it unchanged.
 */
#include "platform/scene3d/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene3d/particle_shape.hpp"
#include "platform/scene3d/particle_system_runner.hpp"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Shorter cycles would make a looping system spin on one frame.
constexpr float kShortestCycle = 0.01f;
// Far beyond any effect; keeps a wild rate from overflowing the count.
constexpr float kHighestRate = 1e6f;

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::Play() {
    // Resuming keeps time_ and rateCarry_, so the cycle goes on from where it was paused. Only a
    // start from a stopped state resets them.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (emitting_) return;
    time_ = 0;
    rateCarry_ = 0;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
    // An idle system must not become paused, because the next Play would then only lift the pause
    // instead of starting a cycle.
    if (isPlaying()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    seed_ = seed;
    random_.Seed(seed);
}

void ParticleSystem::OnEnable() {
    if (auto* runner = Engine::Current().GetSystem<ParticleSystemRunner>()) {
        runner->Add(this);
    } else {
        Log::Warning("Particle system on \"" + gameObject()->name() +
                     "\" will not move: the 3-D systems are not installed");
    }
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop(true);
    if (auto* runner = Engine::Current().GetSystem<ParticleSystemRunner>()) runner->Remove(this);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (paused_ || !(deltaSeconds > 0)) return;
    const float step = std::min(deltaSeconds, kLongestStep);
    // Aging comes before emission, so particles born in this step begin at age 0 and are not moved
    // until the next one.
    Age(step);
    if (emitting_) AdvanceEmission(step);
}

void ParticleSystem::Age(float seconds) {
    // Exact for constant gravity, whatever the frame rate.
    const Vec3 pull = gravity() * seconds;
    for (auto& p : particles_) {
        p.age += seconds;
        // Uses the velocity from before this step, so it must come before the next line. From
        // rest, a pull of -9.81 over one second moves a particle by -4.905.
        p.position += (p.velocity + pull * 0.5f) * seconds;
        p.velocity += pull;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Cuts the step at cycle ends so that each piece lies within one cycle and bursts can fire again
// in the next. With a looping duration of 0.5, a step of 1 second becomes two pieces of 0.5.
void ParticleSystem::AdvanceEmission(float seconds) {
    const float cycle = cycleLength();
    while (seconds > 0 && emitting_) {
        const float step = std::min(seconds, cycle - time_);
        EmitBurstsBetween(time_, time_ + step);
        if (emission.enabled) {
            const float rate = emission.rateOverTime;
            // A rate that is negative, zero or not finite adds nothing to the carry.
            rateCarry_ += (std::isfinite(rate) && rate > 0 ? std::min(rate, kHighestRate) : 0.0f) * step;
            const float whole = std::floor(rateCarry_);
            // The fraction is kept so that low rates still emit. At rate 10 with steps of 0.0625 s
            // the carry goes from 0.625 (no particle) to 1.25 (one particle, 0.25 kept).
            rateCarry_ -= whole;
            Spawn(static_cast<int>(whole));
        }
        time_ += step;
        seconds -= step;
        if (time_ >= cycle) {
            time_ = 0;
            if (!main.looping) emitting_ = false;
        }
    }
}

void ParticleSystem::EmitBurstsBetween(float from, float to) {
    if (!emission.enabled) return;
    for (const auto& burst : emission.bursts) {
        const int cycles = std::max(1, burst.cycles);
        for (int i = 0; i < cycles; ++i) {
            const float at = burst.time + i * std::max(0.0f, burst.interval);
            // The span includes its start but not its end, so a burst on the border of two
            // consecutive spans fires once, in the later one.
            if (at >= from && at < to) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Spawn(int count) {
    // Room turns negative when maxParticles is lowered below the living count. Nothing is spawned
    // then, and the surplus particles simply live out their time.
    const int room = std::max(0, main.maxParticles) - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Mat4 localToWorld = transform().LocalToWorld();
    const Quat rotation = transform().rotation();
    const float scale = scaleFactor();
    for (int i = 0; i < count; ++i) {
        // The draws run in the order shape, lifetime, speed, size, rotation; changing that order
        // changes the effect a given seed produces.
        const ParticleSpawn spawn = SampleShape(shape, random_);
        Particle p;
        // The lower limit keeps particles() from dividing by a zero lifetime.
        p.lifetime = std::max(1e-3f, random_.Range(main.startLifetime));
        const float speed = random_.Range(main.startSpeed);
        p.size = random_.Range(main.startSize);
        p.rotation = random_.Range(main.startRotation);
        p.color = main.startColor;
        // World particles take on the object's transform and scale once, at birth. Local ones keep
        // plain values and get the transform each time particles() runs.
        if (world) {
            p.position = Vec3(localToWorld * Vec4(spawn.position, 1));
            p.velocity = rotation * spawn.direction * (speed * scale);
        } else {
            p.position = spawn.position;
            p.velocity = spawn.direction * speed;
        }
        particles_.push_back(p);
    }
}

float ParticleSystem::cycleLength() const { return std::max(kShortestCycle, main.duration); }

float ParticleSystem::scaleFactor() const {
    // Absolute values keep sizes positive on a mirrored object; the z scale does not count.
    const Vec3 scale = glm::abs(transform().lossyScale());
    return (scale.x + scale.y) * 0.5f;
}

Vec3 ParticleSystem::gravity() const {
    const float pull = kGravity * main.gravityModifier;
    // World velocities were scaled at birth, so the pull is scaled to match. In local space the
    // object's rotation is undone instead, so that the pull points down again once particles()
    // applies the transform.
    if (main.simulationSpace == ParticleSimulationSpace::World) return Vec3(0, -pull * scaleFactor(), 0);
    return glm::inverse(transform().rotation()) * Vec3(0, -pull, 0);
}

std::vector<ParticleView> ParticleSystem::particles() const {
    std::vector<ParticleView> views;
    views.reserve(particles_.size());
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Mat4 localToWorld = transform().LocalToWorld();
    const float scale = scaleFactor();
    for (const auto& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        ParticleView view;
        view.position = world ? p.position : Vec3(localToWorld * Vec4(p.position, 1));
        view.size = p.size * scale;
        if (sizeOverLifetime.enabled) {
            view.size *= sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * life;
        }
        view.color = colorOverLifetime.enabled
                         ? Multiply(p.color, Lerp(colorOverLifetime.start, colorOverLifetime.end, life))
                         : p.color;
        view.rotation = p.rotation;
        views.push_back(view);
    }
    return views;
}

}  // namespace engine

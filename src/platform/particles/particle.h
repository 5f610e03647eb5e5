#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace hm {

struct Emitter;

/// One particle at one moment, in the world.
struct Particle {
    const Emitter* emitter;
    Vec3 position;
    Vec3 velocity;
    float size;
    /// In degrees.
    float angle;
    Color color;
};

/// Where an effect's object was at some age of the effect.
struct EmitterPose {
    double age;
    Vec3 position;
    Quat rotation;
};

/// How far an effect has come, and how it is being played.
struct Playback {
    EmitterPose now;
    /// The earlier poses, oldest first.
    std::span<const EmitterPose> trail;
    double emissionEnd;
    /// The time from one burst to the next.
    double period;
    float scale;
    float startSize;
    Color tint;
    float share;
};

/// Appends the particles that the emitter has in the air. The same arguments always give the same particles.
void EmitParticles(const Emitter& emitter, const Playback& playback, std::uint64_t seed, std::vector<Particle>& out);

}  // namespace hm

/*
 * Works out in closed form which particles of an emitter exist at one moment and how each looks.
 * EmitParticles walks the birth times that can still be in the air, first the bursts and then the
 * steady stream, and gives each birth a number. AddParticle receives a generator seeded from that
 * number, so a particle draws the same values in every frame, and computes its state directly from
 * its age. A change to the numbering or to the order of draws therefore changes how effects look.
 */
#include "platform/particles/particle.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/random.h"
#include "platform/particles/effect.h"

namespace hm {
namespace {

float Draw(Random& random, Emitter::Range range) {
    return random.Range(range.low, range.high);
}

// Blends between evenly spaced steps: {1, 3, 2} at 0.75 gives place 1.5, so halfway from 3 to 2,
// which is 2.5. A single step stays constant; `steps` must not be empty, or its size minus one
// would wrap round.
template <class T>
T AlongLife(const std::vector<T>& steps, float lived) {
    const float place = lived * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

/// A direction no more than `degrees` from `axis`, evenly spread.
Vec3 WithinCone(Random& random, Vec3 axis, float degrees) {
    // Drawing the cosine instead of the angle gives equal areas of the sphere equal chances; 180
    // degrees covers it all.
    const float along = random.Range(std::cos(Radians(degrees)), 1.f);
    const float around = random.Range(0.f, 2 * kPi);
    // The cross product with kUp would vanish for an upright axis, hence the switch to kRight.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    const Vec3 across = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
    return axis * along + across * std::sqrt(std::max(1 - along * along, 0.f));
}

// Finds where the object was at `age`. Positions are blended between the two recorded poses around
// it, while the rotation is simply the later one's. Ages before the trail get its first pose, ages
// after it the current one.
EmitterPose PoseAt(const Playback& playback, double age) {
    const auto& trail = playback.trail;
    const auto next = std::ranges::lower_bound(trail, age, {}, &EmitterPose::age);
    if (next == trail.end()) return playback.now;
    if (next == trail.begin()) return *next;
    const EmitterPose& previous = next[-1];
    const auto between = static_cast<float>((age - previous.age) / (next->age - previous.age));
    return {age, Lerp(previous.position, next->position, between), next->rotation};
}

void AddParticle(const Emitter& emitter, const Playback& playback, double born, Random random,
                 std::vector<Particle>& out) {
    const auto age = static_cast<float>(playback.now.age - born);
    const float lived = age / Draw(random, emitter.life);
    if (lived < 0 || lived >= 1) return;

    Vec3 outward = WithinCone(random, kUp, 180);
    // The square root spreads a disc evenly: a quarter of the draws fall within half the radius,
    // which holds a quarter of the area.
    float reach = std::sqrt(random.Range(0.f, 1.f));
    // The tiny shift keeps a direction straight up from being normalized at zero length.
    if (emitter.shape != Emitter::Shape::Sphere) outward = glm::normalize(Vec3(outward.x + 1e-6f, 0, outward.z));
    if (emitter.shape == Emitter::Shape::Ring) reach = 1;
    Vec3 launch = WithinCone(random, emitter.direction, emitter.spread);
    launch *= Draw(random, emitter.speed);
    launch += outward * Draw(random, emitter.outward);

    // Drag takes the same share of the launch speed every second; the fall is free of it.
    const float slowed = std::exp(-emitter.drag * age);
    // The integral of the slowing speed: with drag 2, one second carries a particle 0.43 of its
    // launch speed. Without drag the formula would divide by zero.
    const float flown = emitter.drag > 0 ? (1 - slowed) / emitter.drag : age;
    const Quat swirl = AngleAxis(emitter.swirl * age, kUp);
    const Vec3 local = emitter.offset + swirl * (outward * (emitter.radius * reach) + launch * flown);
    const Vec3 fall = kUp * (-emitter.gravity * age);
    const EmitterPose pose = emitter.attached ? playback.now : PoseAt(playback, born);

    Particle& particle = out.emplace_back(&emitter);
    particle.position = pose.position + (pose.rotation * local + fall * (age / 2)) * playback.scale;
    particle.velocity = pose.rotation * (swirl * launch) * slowed + fall;
    particle.size = Draw(random, emitter.size) * AlongLife(emitter.growth, lived) * playback.scale * playback.startSize;
    particle.angle = Draw(random, emitter.angle);
    // A statement of its own, because the order of two draws within one expression is not fixed.
    particle.angle += Draw(random, emitter.spin) * age;
    particle.color = AlongLife(emitter.colors, lived) * playback.tint;
}

}  // namespace

void EmitParticles(const Emitter& emitter, const Playback& playback, std::uint64_t seed, std::vector<Particle>& out) {
    const double latest = playback.now.age - emitter.delay;
    // Times here leave out the delay, which `add` puts back. Whatever was emitted longer ago than
    // the longest life is gone.
    const double earliest = std::max(latest - emitter.life.high, 0.0);
    const auto emitted = [&](double time) { return time <= latest && time < playback.emissionEnd; };
    const auto add = [&](double time, std::uint64_t number) {
        AddParticle(emitter, playback, time + emitter.delay, Random((seed << 32) + number), out);
    };

    // Rounded up, so thinning leaves at least one particle for any positive share: 5 at a share of
    // 0.5 become 3.
    const auto burst = static_cast<std::uint64_t>(std::ceil(static_cast<float>(emitter.burst) * playback.share));
    for (auto round = static_cast<std::uint64_t>(std::ceil(earliest / playback.period)); burst > 0; ++round) {
        // Without a repeat the period is infinite, and zero times infinity is not a number; round
        // 1 then lies at infinity and ends the loop.
        const double time = round == 0 ? 0 : static_cast<double>(round) * playback.period;
        if (!emitted(time)) break;
        // Bursts take even numbers and the stream odd ones, so the two never share random values.
        for (std::uint64_t index = 0; index < burst; ++index) add(time, 2 * (round * burst + index));
    }

    // A sparse stream is a steady shape, such as a missile's glow, which thinning would make flicker.
    constexpr float kFewestToThin = 6;
    const double rate = emitter.rate * (emitter.rate * emitter.life.high < kFewestToThin ? 1 : playback.share);
    if (rate <= 0) return;
    // Starts at the first birth not before `earliest`: at rate 10 and 0.25 seconds that is index
    // 3, born at 0.3.
    for (auto index = static_cast<std::uint64_t>(std::ceil(earliest * rate));; ++index) {
        const double time = static_cast<double>(index) / rate;
        if (!emitted(time)) break;
        add(time, 2 * index + 1);
    }
}

}  // namespace hm

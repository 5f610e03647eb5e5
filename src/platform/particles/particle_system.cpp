/*
 * Keeps the age, the seed and the trail of poses of one playing effect, and passes them to
 * EmitParticles when particles are collected. Awake must find the effect first; without one the
 * component counts as neither emitting nor alive. LateUpdate moves the age on and then records the
 * pose, so the trail is in order of age. While enabled, the component is listed in the scene's
 * ParticleSystems, which also numbers the plays.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <limits>

#include "platform/content/asset_files.h"
#include "platform/core/log.h"
#include "platform/particles/effect.h"
#include "platform/platform.h"

namespace hm {
namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}

void ParticleSystem::Awake() {
    effect_ = platform().assets.Get<EffectLibrary>().Find(effectId_);
    if (!effect_) {
        Log::Error("There is no effect \"{}\"", effectId_);
        return;
    }
    // Copied so that one component can be changed without touching the effect in the library.
    duration = effect_->duration;
    looping = effect_->looping;
}

void ParticleSystem::OnEnable() {
    scene().System<ParticleSystems>().running_.push_back(this);
    Play();
}

void ParticleSystem::OnDisable() {
    std::erase(scene().System<ParticleSystems>().running_, this);
    // Ends the emission, or Play in the next OnEnable would return early and carry on at the old
    // age.
    Stop();
}

void ParticleSystem::Play() {
    if (IsEmitting()) return;
    seed_ = ++scene().System<ParticleSystems>().plays_;
    age_ = 0;
    stoppedAt_ = kNever;
    trail_.clear();
}

void ParticleSystem::Stop() {
    // The earlier stop wins, so stopping again during the afterglow does not prolong it.
    stoppedAt_ = std::min(stoppedAt_, age_);
}

double ParticleSystem::EmissionEnd() const {
    return looping ? stoppedAt_ : std::min<double>(stoppedAt_, duration);
}

bool ParticleSystem::IsEmitting() const {
    return effect_ && age_ < EmissionEnd();
}

bool ParticleSystem::IsAlive() const {
    return effect_ && age_ < EmissionEnd() + effect_->afterglow;
}

// The test comes before the age moves on, so the object is destroyed in the update after the one
// that passed the end.
void ParticleSystem::LateUpdate() {
    if (IsAlive()) {
        age_ += time().delta;
        RecordPose();
    } else if (destroyWhenDone) {
        object().Destroy();
    }
}

void ParticleSystem::RecordPose() {
    const EmitterPose pose{age_, object().position(), object().rotation()};
    const auto stoodThere = [&](const EmitterPose& past) {
        return past.position == pose.position && past.rotation == pose.rotation;
    };
    // A rest of any length needs only its two ends.
    if (trail_.size() >= 2 && stoodThere(trail_.back()) && stoodThere(trail_[trail_.size() - 2])) trail_.pop_back();
    trail_.push_back(pose);
    // The first pose goes only once the second is past the limit too, since PoseAt needs one pose
    // before the oldest birth. With a limit of 8, poses at 7.5, 7.9 and 8.1 lose only the 7.5.
    if (trail_.size() > 1 && trail_[1].age < age_ - effect_->afterglow) trail_.erase(trail_.begin());
}

void ParticleSystem::CollectParticles(float share, std::vector<Particle>& particles) const {
    if (!IsAlive()) return;
    // An endless period stands for a single round of bursts and also keeps a zero duration from
    // becoming a divisor. The scale is read from the object's x axis alone.
    const Playback playback{
        .now = {age_, object().position(), object().rotation()},
        .trail = trail_,
        .emissionEnd = EmissionEnd(),
        .period = looping && duration > 0 ? duration : kNever,
        .scale = effect_->scale * glm::length(Vec3(object().WorldMatrix()[0])),
        .startSize = startSize,
        .tint = tint,
        .share = share,
    };
    // Leaves room for 256 emitters before the seeds reach the next play's: play 3 uses 768, 769
    // and so on.
    std::uint64_t seed = seed_ << 8;
    for (const Emitter& emitter : effect_->emitters) EmitParticles(emitter, playback, seed++, particles);
}

ParticleSystem& SpawnEffect(Scene& scene, const std::string& effectId, Vec3 position, Quat rotation) {
    auto& system = scene.Create(effectId, position, rotation).Add<ParticleSystem>(effectId);
    system.destroyWhenDone = true;
    return system;
}

}  // namespace hm

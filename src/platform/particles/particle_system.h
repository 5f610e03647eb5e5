#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/particles/particle.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace hm {

struct Effect;

/// Plays an effect of assets/effects at its object, turned and scaled with it, in game time.
///
/// It starts whenever its object is shown. No particle is stored or stepped: where each one is follows from the
/// effect's age and from where the object has been, and is worked out only when a frame is drawn.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(std::string effectId) : effectId_(std::move(effectId)) {}

    /// Starts from the beginning, unless it is emitting already.
    void Play();
    /// Emits no more; the particles in the air live out their time.
    void Stop();
    bool IsEmitting() const;
    /// Whether it emits or any particle may still be seen.
    bool IsAlive() const;

    /// Appends the particles of this moment; of each emitter only `share` of them.
    void CollectParticles(float share, std::vector<Particle>& particles) const;

    const std::string& effectId() const { return effectId_; }

    /// Multiplies the size of each particle.
    float startSize = 1;
    /// These two begin as the effect has them.
    float duration = 1;
    bool looping = false;
    /// Multiplies each particle's colour.
    Color tint = kWhite;
    /// Destroys the object when the last particle is gone.
    bool destroyWhenDone = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The age at which the emitters stop, which is infinite while it loops.
    double EmissionEnd() const;
    void RecordPose();

    std::string effectId_;
    const Effect* effect_ = nullptr;
    std::uint64_t seed_ = 0;
    double age_ = 0;
    double stoppedAt_ = 0;
    /// Oldest first, and no older than the oldest particle needs.
    std::vector<EmitterPose> trail_;
};

/// The running particle systems of a scene, for the renderer.
class ParticleSystems : public SceneSystem {
public:
    explicit ParticleSystems(Scene&) {}

    const std::vector<const ParticleSystem*>& running() const { return running_; }

private:
    friend class ParticleSystem;

    std::vector<const ParticleSystem*> running_;
    std::uint64_t plays_ = 0;
};

/// Plays an effect once on a new object, which destroys itself afterwards (a looping one: after it is stopped).
ParticleSystem& SpawnEffect(Scene& scene, const std::string& effectId, Vec3 position, Quat rotation = kNoRotation);

}  // namespace hm

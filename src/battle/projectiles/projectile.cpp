/*
 * Flies a missile from its launch to its hit. Awake notes the start, then Update each frame
 * drifts, vanishes, flies on or hits, in that order of checks. The course decides when it hits,
 * while the object is drawn on a separate arc.
 */
#include "battle/projectiles/projectile.h"

#include <algorithm>

#include "battle/units/combat.h"
#include "castle/gate.h"
#include "platform/model/model_view.h"
#include "platform/particles/particle_system.h"

namespace hm {

Projectile::Projectile(GameManager& manager, const Flight& flight, FieldUnit* target)
    : gm(manager), Hedef(target), atGate(!target), flight_(flight) {}

void Projectile::Awake() {
    // Comes first because ImpactPoint reads origin_.
    origin_ = course_ = object().position();
    object().LookAt(ImpactPoint());
}

void Projectile::Dress(const std::string& modelId, const std::string& trailId, float trailSize) {
    if (!modelId.empty()) object().Add<ModelView>(modelId);
    trail_ = AttachEffect(object(), trailId);
    trail_->startSize = trailSize;
}

void Projectile::Update() {
    // Must precede the other checks, which follow the handle.
    if (!atGate && !Hedef) return Drift();
    if (!flight_.hitsTheDead && TargetIsDead()) return Vanish();
    if (DistanceToHit() > 0) return Fly();
    Hit();
    Vanish();
}

Vec3 Projectile::TargetPosition() const {
    return atGate ? GatePosition(gm) : Hedef->position();
}

Vec3 Projectile::ImpactPoint() const {
    return atGate ? GateImpactPoint(gm, origin_) : Hedef->ImpactPoint(origin_);
}

bool Projectile::TargetIsDead() const {
    return atGate ? gm.gate->KapiCani <= 0 : Hedef->IsDead();
}

float Projectile::DistanceToHit() const {
    return glm::distance(course_, TargetPosition() + kUp * flight_.centreHeight) - flight_.hitDistance;
}

void Projectile::Fly() {
    const float step = flight_.speed * time().delta;
    // With no time passed, the first frame would divide zero by zero below.
    if (step <= 0) return;
    course_ = MoveTowards(course_, TargetPosition() + kUp * flight_.aimHeight, step);
    flown_ += step;

    const float length = flown_ + std::max(0.0f, DistanceToHit());
    const float share = flown_ / length;
    // The arc peaks halfway at arc times length. With 30 flown, 10 left and an arc of 0.1, the
    // share is 0.75 and the lift 3. At the hit the share is 1 and the lift 0.
    const Vec3 drawn = Lerp(origin_, ImpactPoint(), share) + kUp * (4 * flight_.arc * length * share * (1 - share));
    // Turned before it is moved, so it faces along its path.
    object().LookAt(drawn);
    object().SetPosition(drawn);
}

void Projectile::Drift() {
    lostFor_ += time().delta;
    if (flight_.lost == Flight::Lost::Vanishes || lostFor_ >= flight_.lostSeconds) return Vanish();
    if (flight_.lost != Flight::Lost::FliesOn) return;
    object().SetPosition(object().position() + object().forward() * (flight_.speed * time().delta));
}

void Projectile::Vanish() {
    // The trail is moved out first, or it would be destroyed along with the missile.
    if (trail_) {
        Object& trail = trail_->object();
        trail.SetParent(scene().root());
        trail.SetPosition(object().position());
        trail.SetRotation(object().rotation());
        trail_->Stop();
    }
    object().Destroy();
}

}  // namespace hm

#pragma once

#include <string>

#include "battle/units/field_unit.h"

namespace hm {

class ParticleSystem;

/// How a kind of missile flies.
struct Flight {
    /// What becomes of it when its target is no longer in the scene.
    enum class Lost { Vanishes, Hangs, FliesOn };

    float speed = 40;
    /// It hits from this near to the point `centreHeight` above the target's feet.
    float hitDistance = 0;
    float centreHeight = 0;
    /// It heads for the point this high above the target's feet.
    float aimHeight = 0;
    /// The height of the curve that it is drawn on, as a share of the distance.
    float arc = 0;
    /// It flies on at a target that has died; otherwise it vanishes then.
    bool hitsTheDead = false;
    Lost lost = Lost::Vanishes;
    float lostSeconds = 1.5f;
};

inline constexpr Flight kJavelinFlight{.hitDistance = 3, .aimHeight = 1, .arc = 0.13f};

/// A missile that homes in on a unit or on the gate. It belongs to nobody once it is launched.
///
/// The rules move a point in a straight line, which hits some way before it reaches the target. The object is drawn
/// on a curve that meets the target's body at that moment.
class Projectile : public Component {
public:
    /// Without a target it flies at the gate.
    Projectile(GameManager& manager, const Flight& flight, FieldUnit* target);

    /// A magic bolt has no model, only its effect.
    void Dress(const std::string& modelId, const std::string& trailId, float trailSize = 1);

protected:
    /// Deals the hit; the missile is removed afterwards.
    virtual void Hit() = 0;

    /// Where the rules have it, as opposed to where it is drawn.
    Vec3 course() const { return course_; }
    Vec3 ImpactPoint() const;

    GameManager& gm;
    Handle<FieldUnit> Hedef;
    const bool atGate;

private:
    void Awake() override;
    void Update() override;
    Vec3 TargetPosition() const;
    bool TargetIsDead() const;
    float DistanceToHit() const;
    void Fly();
    void Drift();
    /// Leaves its trail behind to fade.
    void Vanish();

    const Flight flight_;
    Vec3 origin_{};
    Vec3 course_{};
    float flown_ = 0;
    float lostFor_ = 0;
    Handle<ParticleSystem> trail_;
};

}  // namespace hm

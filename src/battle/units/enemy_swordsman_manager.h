#pragma once

#include "battle/units/field_unit.h"

namespace hm {

class FriendlySwordsmanManager;
class ParticleSystem;

/// An enemy soldier or a monster. A soldier fights the nearest defender, and the gate when there is none; a monster
/// only ever goes for the gate. Its death pays the player.
class EnemySwordsmanManager : public FieldUnit {
public:
    using FieldUnit::FieldUnit;

    /// Halves its speed for that many seconds, in place of any earlier slow. The dead are not slowed.
    void YavaslatMovementSpeed(int yavaslatmaSuresi);

    bool targetsGate() const { return targetsGate_; }

    /// The defender that it fights; empty while it goes for the gate.
    Handle<FriendlySwordsmanManager> Hedef;

private:
    void Awake() override;
    void Update() override;
    void LeaveList() override;
    Color HealthBarColor() const override;
    void OnDeath() override;
    const char* NextAttack() const override;

    void BulHedef();
    /// Walks up to the point and attacks it; one who shoots stops at `shootingRange`.
    void Engage(Vec3 point, float shootingRange);
    bool CanStrike() const;
    void HasarVer();
    void AtisYap();
    void SetSlowed(bool slowed);
    Routine YavaslatMovementSpeedEnum(int seconds);

    bool targetsGate_ = false;
    RoutineId movementSpeedEnum = 0;
    Handle<ParticleSystem> frost_;
};

}  // namespace hm

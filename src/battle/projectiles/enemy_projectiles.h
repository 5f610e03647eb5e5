#pragma once

#include "battle/projectiles/bolt.h"
#include "battle/projectiles/projectile.h"

namespace hm {

/// A missile of the enemy's, flying at a defender or at the gate.
class EnemyProjectile : public Projectile {
public:
    EnemyProjectile(GameManager& manager, const Flight& flight, FieldUnit* target, float damage);

    /// The shooter's weapon decides which of the three it is. Without a target it flies at the gate.
    static void Launch(GameManager& gm, const UnitTemplate& shooter, Vec3 origin, FieldUnit* target, float damage);

protected:
    /// Hurts the defender as an attacker of that type would, or else the gate.
    void Hurt(UnitType attacker);
    /// The same, with a shaft's splinters.
    void Pierce(UnitType attacker);

private:
    const float damage_;
};

/// A thrown javelin, the one enemy missile that the type of its victim matters to.
class EnemyOkManager : public EnemyProjectile {
public:
    using EnemyProjectile::EnemyProjectile;

private:
    void Hit() override { OkHasarVer(); }
    void OkHasarVer() { Pierce(UnitType::Javelinman); }
};

/// An enemy archer's arrow.
class EnemyArrowManager : public EnemyProjectile {
public:
    using EnemyProjectile::EnemyProjectile;

private:
    void Hit() override { OkHasarVer(); }
    void OkHasarVer() { Pierce(UnitType::Untyped); }
};

/// An enemy mage's bolt.
class EnemyMageBoltManager : public EnemyProjectile {
public:
    EnemyMageBoltManager(GameManager& manager, Bolt bolt, FieldUnit* target, float damage);

private:
    void Hit() override { BoltHasarVer(); }
    void BoltHasarVer();

    const Bolt bolt_;
};

}  // namespace hm

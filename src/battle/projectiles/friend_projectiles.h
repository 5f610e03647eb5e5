#pragma once

#include "battle/projectiles/bolt.h"
#include "battle/projectiles/projectile.h"

namespace hm {

class EnemySwordsmanManager;

/// A missile of the player's, which always flies at an enemy.
class FriendProjectile : public Projectile {
public:
    FriendProjectile(GameManager& manager, const Flight& flight, EnemySwordsmanManager& target, Strike blow);

protected:
    /// Only good in `Hit`.
    EnemySwordsmanManager& enemy() const;
    /// Rolls against a talent that gives so many percent a level.
    bool TalentTriggers(Key<int> talent, int percentPerLevel) const;

    const Strike strike;
};

/// An arrow or a ballista bolt. With the talent, it may slow whom it hits.
class FriendOkManager : public FriendProjectile {
public:
    using FriendProjectile::FriendProjectile;

    static void ShootArrow(GameManager& gm, int element, Vec3 origin, EnemySwordsmanManager& target, Strike strike);
    static void ShootBallistaBolt(GameManager& gm, Vec3 origin, EnemySwordsmanManager& target, float damage);

private:
    void Hit() override { OkHasarVer(); }
    void OkHasarVer();

    std::string hitEffect_;
};

/// A wizard's bolt.
class MageBoltManager : public FriendProjectile {
public:
    using FriendProjectile::FriendProjectile;

    /// On a `crowded` wall, half of its sounds are left out.
    static void Cast(GameManager& gm, const Bolt& bolt, Vec3 origin, EnemySwordsmanManager& target, Strike strike,
                     bool crowded);

private:
    void Hit() override { BoltHasarVer(); }
    void BoltHasarVer();

    Bolt bolt_;
    bool crowded_ = false;
};

/// A thrown javelin. With the talent, it may deal a soldier's whole hit points.
class FriendJavelinManager : public FriendProjectile {
public:
    using FriendProjectile::FriendProjectile;

    static void Throw(GameManager& gm, Vec3 origin, EnemySwordsmanManager& target, Strike strike);

private:
    void Hit() override { OkHasarVer(); }
    void OkHasarVer();
};

}  // namespace hm

#pragma once

#include "battle/projectiles/projectile.h"

namespace hm {

/// An enemy's javelin, arrow or bolt, flying at a defender or at the gate.
class EnemyOkManager : public Projectile {
public:
    EnemyOkManager(GameManager& manager, const UnitTemplate& shooter, FieldUnit* target, float damage);

    /// The shooter's weapon decides which of the three it is. Without a target it flies at the gate.
    static void Launch(GameManager& gm, const UnitTemplate& shooter, Vec3 origin, FieldUnit* target, float damage);

private:
    void Hit() override;

    const UnitTemplate& shooter_;
    const float OkHasari;
};

}  // namespace hm

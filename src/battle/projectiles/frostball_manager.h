#pragma once

#include "battle/projectiles/projectile.h"

namespace hm {

/// The frostball skill's ball. It bursts on its target, alive or fallen, and hurts and slows all enemies around.
class FrostballManager : public Projectile {
public:
    using Projectile::Projectile;

    static void Cast(GameManager& gm, Vec3 origin, FieldUnit& target);

private:
    void Hit() override;
};

}  // namespace hm

#pragma once

#include "battle/projectiles/projectile.h"

namespace hm {

/// The frostball skill's ball. It bursts on its target, alive or fallen, and hurts and slows all enemies around.
class FrostballManager : public Projectile {
public:
    static constexpr float FrostballHasari = 25;

    using Projectile::Projectile;

    static void Cast(GameManager& gm, Vec3 origin, FieldUnit& target);

private:
    void Hit() override { PatlaFrostBall(); }
    void PatlaFrostBall();
};

}  // namespace hm

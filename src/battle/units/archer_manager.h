#pragma once

#include "battle/units/wall_shooter.h"

namespace hm {

/// A wall archer or an archer hero.
class ArcherManager : public WallShooter {
public:
    ArcherManager(GameManager& manager, const UnitTemplate& base);

    float& Damage() override { return okcuHasari; }
    float& Range() override { return okMenzili; }
    void SetAttackSpeed(float factor) override;

    /// Ten seconds of stronger arrows. It leaves the stats alone, so they may be set anew meanwhile. Start it on this
    /// archer, so that it ends with it.
    Routine BufflaOkcuyu();
    /// What its next arrow carries, with every running buff.
    Strike NextStrike() const;

    /// The attack animation plays at this multiple of `AttackSpeed`.
    const float HeroASKatsayisi;
    float okcuHasari;
    float okMenzili;

private:
    void Awake() override;
    void Rest() override;
    void Attack() override;
    void AtisYap();

    int buffs_ = 0;
};

}  // namespace hm

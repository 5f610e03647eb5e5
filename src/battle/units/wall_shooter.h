#pragma once

#include "battle/units/unit.h"

namespace hm {

class EnemySwordsmanManager;

/// From this troop level on the wall is crowded, and half of that troop's shots are silent.
inline constexpr int kCrowdedWallLevel = 8;

/// An archer, wizard or ranged hero on the wall. It keeps the nearest enemy as its target until that one dies, and
/// shoots whenever it is in range.
class WallShooter : public Unit {
public:
    using Unit::Unit;

    /// Its range, under whichever name the kind of unit keeps it.
    virtual float& Range() = 0;

    Handle<EnemySwordsmanManager> Hedef;

protected:
    void Start() override;
    void Update() override;
    void LeaveList() override;

    virtual void Rest() = 0;
    virtual void Attack() = 0;

    /// What it fires when the player has selected that element: a hero its own, and a troop none of the four earned
    /// elements above its tier.
    int ElementFor(int selected) const;

private:
    Quat baslangicRotasyonu = kNoRotation;
};

}  // namespace hm

#pragma once

#include "battle/units/wall_shooter.h"

namespace hm {

/// A wall wizard or a mage hero. It acts only while the battlefield is in view.
class MageManager : public WallShooter {
public:
    MageManager(GameManager& manager, const UnitTemplate& base);

    float& Damage() override { return mageHasari; }
    float& Range() override { return mageMenzili; }

    float mageHasari;
    float mageMenzili;

private:
    void Awake() override;
    void Update() override;
    void Rest() override;
    void Attack() override;
    void AtisYap();
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

enum class SiegeStat;
struct SiegeUpgrade;

/// The damage and cooldown of the ballistas and catapults, and their upgrades for gold.
class SiegeUpgrades : public Concern {
public:
    using Concern::Concern;

    /// The damages keep the stance bonus that held at the load or at their last upgrade.
    float ballistaDamage = 0;
    float catapultDamage = 0;
    float ballistaCd = 0;
    float catapultCd = 0;

    float& ValueOf(SiegeStat stat);

private:
    void Build() override;
    void Yukle() override;
    void Buy(const SiegeUpgrade& upgrade);
    void Recompute(const SiegeUpgrade& upgrade);
};

}  // namespace hm

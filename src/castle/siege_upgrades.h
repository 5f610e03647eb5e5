#pragma once

#include <cstdint>

#include "presentation/kit/widgets_fwd.h"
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
    /// Whether the upgrade can be bought now, by the rules that its purchase obeys.
    kit::Readiness ReadinessOf(const SiegeUpgrade& upgrade) const;

private:
    void Build() override;
    void Yukle() override;
    /// Whether the wall is high enough to carry the engines.
    bool IsBuilt(const SiegeUpgrade& upgrade) const;
    std::int64_t PriceOf(const SiegeUpgrade& upgrade) const;
    void Buy(const SiegeUpgrade& upgrade);
    void Recompute(const SiegeUpgrade& upgrade);
};

}  // namespace hm

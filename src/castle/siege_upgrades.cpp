#include "castle/siege_upgrades.h"

#include "castle/siege_rules.h"
#include "castle/stances.h"
#include "presentation/floating_texts.h"
#include "state/wallet.h"

namespace hm {

float& SiegeUpgrades::ValueOf(SiegeStat stat) {
    float* const values[] = {&ballistaDamage, &ballistaCd, &catapultDamage, &catapultCd};
    return *values[static_cast<int>(stat)];
}

void SiegeUpgrades::Build() {
    for (const SiegeUpgrade& upgrade : kSiegeUpgrades) {
        actions().Register("Upgrade" + std::string(upgrade.name), [this, &upgrade] { Buy(upgrade); });
    }
}

void SiegeUpgrades::Yukle() {
    for (const SiegeUpgrade& upgrade : kSiegeUpgrades) Recompute(upgrade);
}

void SiegeUpgrades::Buy(const SiegeUpgrade& upgrade) {
    if (saves.Get(keys::wallSeviyeIndeksi) < upgrade.wallIndexNeeded) return gm.texts->Show(upgrade.refusal);
    if (!gm.wallet->TryPayGold(upgrade.PriceAt(saves.Get(upgrade.level)))) return;
    saves.Add(upgrade.level, 1);
    Recompute(upgrade);
}

void SiegeUpgrades::Recompute(const SiegeUpgrade& upgrade) {
    ValueOf(upgrade.stat) = SiegeValue(upgrade.stat, saves.Get(upgrade.level), gm.stances->bonuses());
}

}  // namespace hm

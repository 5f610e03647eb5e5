/*
 * Sells the four siege upgrades and keeps the resulting damages and cooldowns ready to read. The
 * saved levels are the source; `Recompute` derives a value from them on loading and after a
 * purchase. `Stances` must be loaded earlier, or the damages are worked out without its bonus.
 */
#include "castle/siege_upgrades.h"

#include "castle/siege_rules.h"
#include "castle/stances.h"
#include "presentation/floating_texts.h"
#include "presentation/kit/buttons.h"
#include "state/wallet.h"

namespace hm {

float& SiegeUpgrades::ValueOf(SiegeStat stat) {
    // Must follow the order of `SiegeStat`, whose value is the index.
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

bool SiegeUpgrades::IsBuilt(const SiegeUpgrade& upgrade) const {
    return saves.Get(keys::wallSeviyeIndeksi) >= upgrade.wallIndexNeeded;
}

std::int64_t SiegeUpgrades::PriceOf(const SiegeUpgrade& upgrade) const {
    return upgrade.PriceAt(saves.Get(upgrade.level));
}

kit::Readiness SiegeUpgrades::ReadinessOf(const SiegeUpgrade& upgrade) const {
    if (!IsBuilt(upgrade)) return kit::Readiness::Unavailable;
    return kit::AffordableIf(gm.wallet->CanPayGold(PriceOf(upgrade)));
}

void SiegeUpgrades::Buy(const SiegeUpgrade& upgrade) {
    if (!IsBuilt(upgrade)) return gm.texts->Show(upgrade.refusal);
    // The price is that of the present level, so it is paid before the level rises. Leaving
    // ballista damage level 3 costs 15 + 64 * 2 = 143. A failed payment changes nothing.
    if (!gm.wallet->TryPayGold(PriceOf(upgrade))) return;
    saves.Add(upgrade.level, 1);
    Recompute(upgrade);
}

void SiegeUpgrades::Recompute(const SiegeUpgrade& upgrade) {
    ValueOf(upgrade.stat) = SiegeValue(upgrade.stat, saves.Get(upgrade.level), gm.stances->bonuses());
}

}  // namespace hm

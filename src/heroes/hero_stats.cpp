/*
 * Adds up a hero's base values, level gains and worn items, keeping no state between calls.
 */
#include "heroes/hero_stats.h"

#include <algorithm>

namespace hm {

HeroStats HeroStatsOf(const UnitTemplate& base, int level, const WornItems& worn) {
    // Level 4 has gained three levels: 240 health and 90 damage.
    const auto levelsGained = static_cast<float>(std::max(level, 1) - 1);
    HeroStats stats{.health = base.health + kHealthPerLevel * levelsGained,
                    .damage = base.damage + kDamagePerLevel * levelsGained,
                    .critChance = base.critChance,
                    .critDamage = base.critDamage};
    for (const Item* item : worn) {
        if (!item) continue;
        stats.health += static_cast<float>(item->HealthPoint);
        stats.damage += static_cast<float>(item->Damage);
        // Items give this in hundredths: 15 adds 0.15.
        stats.attackSpeed += 0.01f * item->AttackSpeed;
        stats.critChance += item->CriticalChance;
        stats.critDamage += 0.01f * static_cast<float>(item->CriticalDamage);
    }
    // Comes last, to drop the health from items too.
    if (!IsMeleeHero(base.heroIndex)) stats.health = 0;
    return stats;
}

}  // namespace hm

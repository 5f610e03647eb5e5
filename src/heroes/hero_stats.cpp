#include "heroes/hero_stats.h"

#include <algorithm>

#include "platform/content/data_node.h"

namespace hm {

HeroStats HeroStatsOf(const HeroStats& base, int level, const WornItems& worn) {
    const auto levelsGained = static_cast<float>(std::max(level, 1) - 1);
    HeroStats stats = base;
    stats.health += kHealthPerLevel * levelsGained;
    stats.damage += kDamagePerLevel * levelsGained;
    for (const Item* item : worn) {
        if (!item) continue;
        stats.health += static_cast<float>(item->HealthPoint);
        stats.damage += static_cast<float>(item->Damage);
        stats.attackSpeed += 0.01f * item->AttackSpeed;
        stats.critChance += item->CriticalChance;
        stats.critDamage += 0.01f * static_cast<float>(item->CriticalDamage);
    }
    if (base.health == 0) stats.health = 0;
    return stats;
}

HeroBaseStats::HeroBaseStats(AssetFiles& assets) {
    const DataNode file = DataNode::Load(assets, "stats/heroes.json");
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const DataNode node = file[HeroModel(hero)];
        stats_[hero] = {IsMeleeHero(hero) ? node["health"].Float() : 0, node["damage"].Float(),
                        node["attackSpeed"].Float(), node["critChance"].Float(), node["critDamage"].Float()};
    }
}

}  // namespace hm

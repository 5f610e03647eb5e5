#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "castle/castle_rules.h"
#include "castle/stance_table.h"

namespace hm {

enum class SiegeStat { BallistaDamage, BallistaCd, CatapultDamage, CatapultCd };

struct SiegeUpgrade {
    SiegeStat stat;
    /// The stem of its action and widgets.
    std::string_view name;
    Key<int> level;
    int wallIndexNeeded;
    Notice refusal;
    int pricePerLevel;

    /// The gold that it takes to leave that level.
    constexpr std::int64_t PriceAt(int from) const { return 15 + pricePerLevel * (std::int64_t{from} - 1); }
};

inline constexpr std::array<SiegeUpgrade, 4> kSiegeUpgrades{{
    {SiegeStat::BallistaDamage, "BallistaDamage", keys::ballistaDamageLevel, kBallistaWallIndex, Notice::BallistaLocked,
     64},
    {SiegeStat::BallistaCd, "BallistaCd", keys::ballistaCdLevel, kBallistaWallIndex, Notice::BallistaLocked, 64},
    {SiegeStat::CatapultDamage, "CatapultDamage", keys::catapultDamageLevel, kCatapultWallIndex[0],
     Notice::CatapultLocked, 91},
    {SiegeStat::CatapultCd, "CatapultCd", keys::catapultCdLevel, kCatapultWallIndex[0], Notice::CatapultLocked, 64},
}};

/// A damage, or a cooldown in seconds. The first upgrade of a ballista's bolt or of a cooldown is a longer step.
constexpr float SiegeValue(SiegeStat stat, int level, const StanceBonuses& stance) {
    const auto steps = static_cast<float>(level);
    const bool upgraded = level > 1;
    switch (stat) {
        case SiegeStat::BallistaDamage:
            return (upgraded ? 2 * steps + 25 : 26) * (1 + 0.01f * static_cast<float>(stance.CastleTowerAttack));
        case SiegeStat::BallistaCd:
            return upgraded ? std::max(5 - 0.025f * steps, 2.5f) : 5;
        case SiegeStat::CatapultDamage:
            return (2 * steps + 50) * (1 + 0.01f * static_cast<float>(stance.CastleCatapultAttack));
        case SiegeStat::CatapultCd:
            return upgraded ? std::max(10 - 0.05f * steps, 5.0f) : 10;
    }
    return 0;
}

}  // namespace hm

#pragma once

#include <array>
#include <cstdint>

#include "heroes/hero_roster.h"

namespace hm {

inline constexpr int kHealthPerLevel = 80;
inline constexpr int kDamagePerLevel = 30;

/// What a hero fights with.
struct HeroStats {
    /// 0 for a hero on the wall, which cannot be hurt.
    float health = 0;
    float damage = 0;
    /// A multiplier.
    float attackSpeed = 1;
    /// In percent.
    float critChance = 0;
    /// A multiplier.
    float critDamage = 1;

    bool operator==(const HeroStats&) const = default;
};

/// What is in a hero's slots; null where there is nothing.
using WornItems = std::array<const Item*, kEquipmentSlotCount>;

/// A hero's stats are only ever worked out afresh, here, so that they cannot drift. A locked hero counts as level 1.
HeroStats HeroStatsOf(const UnitTemplate& base, int level, const WornItems& worn);

/// In gems, from that level to the next.
constexpr std::int64_t HeroUpgradeCost(int level) {
    return 5 * std::int64_t{level} + 45;
}

}  // namespace hm

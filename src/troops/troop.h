#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "presentation/notice.h"
#include "state/save/keys.h"

namespace hm {

enum class Troop { Swordsman, Spearman, Javelinman, Cavalry, Archer, Wizard };

/// The troops that fight before the gate, in the order in which the garrison is built, and those on the wall.
inline constexpr std::array kMeleeTroops{Troop::Swordsman, Troop::Spearman, Troop::Javelinman, Troop::Cavalry};
inline constexpr std::array kWallTroops{Troop::Archer, Troop::Wizard};

struct TroopInfo {
    Troop troop;
    /// Its text key, and the stem of its actions and widgets.
    std::string_view name;
    /// The stem of its templates, models and icon.
    std::string_view id;
    Key<int> level;
    int pricePerLevel;
    int basePrice;
    Notice unlocked;
    Notice improved;
    /// The hero whose level adds to its damage, or -1.
    int leader = -1;
};

inline constexpr std::array<TroopInfo, 6> kTroops{{
    {Troop::Swordsman, "Swordsman", "swordsman", keys::swordsmanLevel, 71, 25, Notice::SwordsmanUnlocked,
     Notice::SwordsmanImproved, 2},
    {Troop::Spearman, "Spearman", "spearman", keys::spearmanLevel, 71, 25, Notice::SpearmanUnlocked,
     Notice::SpearmanImproved, 4},
    {Troop::Javelinman, "Javelinman", "javelinman", keys::javelinmanLevel, 71, 25, Notice::JavelinmanUnlocked,
     Notice::JavelinmanImproved},
    {Troop::Cavalry, "Cavalry", "cavalry", keys::cavalryLevel, 91, 5, Notice::CavalryUnlocked, Notice::CavalryImproved},
    {Troop::Archer, "Archer", "archer", keys::archerLevel, 71, 25, Notice::ArcherUnlocked, Notice::ArcherImproved, 7},
    {Troop::Wizard, "Wizard", "wizard", keys::wizardLevel, 71, 25, Notice::MageUnlocked, Notice::MageImproved, 6},
}};

constexpr const TroopInfo& InfoOf(Troop troop) {
    return kTroops[static_cast<int>(troop)];
}

constexpr bool StandsOnWall(Troop troop) {
    return troop == Troop::Archer || troop == Troop::Wizard;
}

/// The gold that it takes to leave that level.
constexpr std::int64_t TroopUpgradePrice(Troop troop, int level) {
    return std::int64_t{level} * InfoOf(troop).pricePerLevel + InfoOf(troop).basePrice;
}

}  // namespace hm

#pragma once

#include <string>
#include <string_view>

#include "heroes/item.h"
#include "state/save/keys.h"

/// The twelve heroes, by hero index: the six who fight before the gate, then the six on the wall.
namespace hm {

inline constexpr int kHeroCount = 12;
inline constexpr int kMeleeHeroCount = 6;
inline constexpr int kEquipmentSlotCount = 9;

/// What a hero brings to a battle besides its blows.
enum class HeroSpecial {
    /// An attack that it makes by chance.
    Attack,
    /// More damage for one kind of troop.
    TroopBonus,
    /// A skill for the player to cast.
    Skill,
};

struct HeroInfo {
    ItemClass heroClass;
    int unlockCost;
    HeroSpecial special;
    std::string_view specialIcon;
};

inline constexpr HeroInfo kHeroes[kHeroCount] = {
    {ItemClass::Warrior, 150, HeroSpecial::Attack, "health"},               // Dark Knight
    {ItemClass::Warrior, 150, HeroSpecial::Attack, "stance_kings_aura"},    // Paladin
    {ItemClass::Warrior, 150, HeroSpecial::TroopBonus, "troop_swordsman"},  // Gladiator
    {ItemClass::Warrior, 150, HeroSpecial::Skill, "skill_melee_hero"},      // Champion
    {ItemClass::Warrior, 150, HeroSpecial::TroopBonus, "troop_spearman"},   // Templar
    {ItemClass::Warrior, 150, HeroSpecial::Attack, "critical_damage"},      // Berserker
    {ItemClass::Mage, 200, HeroSpecial::TroopBonus, "troop_wizard"},        // Mage
    {ItemClass::Archer, 210, HeroSpecial::TroopBonus, "troop_archer"},      // Hunter
    {ItemClass::Mage, 220, HeroSpecial::Skill, "skill_fireball"},           // Wizard
    {ItemClass::Mage, 230, HeroSpecial::Skill, "skill_frostball"},          // Frost Warlock
    {ItemClass::Archer, 240, HeroSpecial::Skill, "skill_archer_buff"},      // Archer
    {ItemClass::Mage, 250, HeroSpecial::Attack, "skull"},                   // Warlock
};

/// What each equipment slot takes. Equipping by button uses the first that fits, so the second ring is dragged on.
inline constexpr ItemType kSlotTypes[kEquipmentSlotCount] = {
    ItemType::Head,  ItemType::Chest, ItemType::Pants, ItemType::Necklace, ItemType::Hands,
    ItemType::Boots, ItemType::Ring,  ItemType::Ring,  ItemType::Weapon,
};

constexpr bool IsHero(int hero) {
    return hero >= 0 && hero < kHeroCount;
}

constexpr bool IsMeleeHero(int hero) {
    return hero < kMeleeHeroCount;
}

/// From 1 to 6 among the heroes of its kind.
constexpr int HeroNumber(int hero) {
    return hero % kMeleeHeroCount + 1;
}

/// Its level is 0 while it is locked.
constexpr Key<int> HeroLevelKey(int hero) {
    return (IsMeleeHero(hero) ? keys::MeleeHeroLevel : keys::RangedHeroLevel)[HeroNumber(hero) - 1];
}

constexpr bool Fits(const Item& item, int hero, int slot) {
    return item.itemClass == kHeroes[hero].heroClass && item.itemType == kSlotTypes[slot];
}

inline std::string HeroModel(int hero) {
    return (IsMeleeHero(hero) ? "melee_hero_" : "ranged_hero_") + std::to_string(HeroNumber(hero));
}

inline std::string HeroNameKey(int hero) {
    return "HeroName_" + std::to_string(hero);
}

}  // namespace hm

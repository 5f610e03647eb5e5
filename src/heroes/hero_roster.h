#pragma once

#include <string>
#include <string_view>

#include "battle/units/unit_templates.h"
#include "heroes/item.h"

/// The twelve heroes, by hero index: the six who fight before the gate, then the six on the wall.
namespace hm {

inline constexpr int kHeroCount = 12;
inline constexpr int kEquipmentSlotCount = 9;

/// What a hero brings to a battle besides its blows.
enum class SpecialKind {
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
    SpecialKind special;
    std::string_view specialIcon;
};

inline constexpr HeroInfo kHeroes[kHeroCount] = {
    {ItemClass::Warrior, 150, SpecialKind::Attack, "health"},               // Dark Knight
    {ItemClass::Warrior, 150, SpecialKind::Attack, "stance_kings_aura"},    // Paladin
    {ItemClass::Warrior, 150, SpecialKind::TroopBonus, "troop_swordsman"},  // Gladiator
    {ItemClass::Warrior, 150, SpecialKind::Skill, "skill_melee_hero"},      // Champion
    {ItemClass::Warrior, 150, SpecialKind::TroopBonus, "troop_spearman"},   // Templar
    {ItemClass::Warrior, 150, SpecialKind::Attack, "critical_damage"},      // Berserker
    {ItemClass::Mage, 200, SpecialKind::TroopBonus, "troop_wizard"},        // Mage
    {ItemClass::Archer, 210, SpecialKind::TroopBonus, "troop_archer"},      // Hunter
    {ItemClass::Mage, 220, SpecialKind::Skill, "skill_fireball"},           // Wizard
    {ItemClass::Mage, 230, SpecialKind::Skill, "skill_frostball"},          // Frost Warlock
    {ItemClass::Archer, 240, SpecialKind::Skill, "skill_archer_buff"},      // Archer
    {ItemClass::Mage, 250, SpecialKind::Attack, "skull"},                   // Warlock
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

constexpr ItemClass GetirHeroClass(int hero) {
    return kHeroes[hero].heroClass;
}

constexpr bool Fits(const Item& item, int hero, int slot) {
    return item.itemClass == GetirHeroClass(hero) && item.itemType == kSlotTypes[slot];
}

inline std::string HeroNameKey(int hero) {
    return "HeroName_" + std::to_string(hero);
}

}  // namespace hm

/*
 * Holds the fixed facts about the talents: the key that stores the level, the needed talent, the
 * gain per level, the texts and the place in the tree. Names and caps are not repeated here but
 * looked up in the key table through the row of the level's key. What a player has bought is not
 * here either; that stays in the saves. The entries refer to one another by position, and callers
 * keep references to them, which is sound because the array is constant and lasts as long as the
 * program.
 */
#include "talents/talent_table.h"

#include "state/save/key_table.h"

namespace hm {
namespace {

using enum TalentTree;

// Stands in the table below for a talent that needs no other. Any other prerequisite is the
// position of an entry, counted from 0 over all trees together, so inserting or moving a row means
// renumbering those that point past it. Spearman attack speed, for instance, names 5, spearman
// damage; that names 3, infantry attack speed; that names 1, infantry damage; and that names 0,
// the melee root. Each entry names an earlier one, so such a walk comes to an end.
constexpr int kRoot = Talent::kRoot;

// clang-format off
constexpr Talent kTalents[] = {
    {keys::meleeUnitHPLevel, "MeleeHP", "MeleeUnitHP", kRoot, 5, "Melee", "Health", Melee, 1, 0},
    {keys::infantryDamageLevel, "InfantryDamage", "InfantryDamage", 0, 5, "Melee", "Damage", Melee, 0.5, 1},
    {keys::cavalryDamageLevel, "CavalryDamage", "CavalryDamage", 0, 5, "Cavalry", "Damage", Melee, 2, 1},
    {keys::infantryAttackSpeedLevel, "InfantryAttackSpeed", "InfantryAttackSpeed", 1, 3, "Infantry", "Speed", Melee, 0.5, 2},
    {keys::cavalryAttackSpeedLevel, "CavalryAttackSpeed", "CavalryAttackSpeed", 2, 3, "Cavalry", "Speed", Melee, 2, 2},
    {keys::spearmanDamageLevel, "SpearmanDamage", "SpearmanDamage", 3, 5, "Spearmen", "Damage", Melee, 0, 3},
    {keys::swordsmanDamageLevel, "SwordsmanDamage", "SwordsmanDamage", 3, 5, "Swordsmen", "Damage", Melee, 1, 3},
    {keys::spearmanAttackSpeedLevel, "SpearmanAttackSpeed", "SpearmanAttackSpeed", 5, 3, "Spearmen", "Speed", Melee, 0, 4},
    {keys::swordsmanAttackSpeedLevel, "SwordsmanAttackSpeed", "SwordsmanAttackSpeed", 6, 3, "Swordsmen", "Speed", Melee, 1, 4},
    {keys::cavalryDoubleDamageLevel, "CavalryDoubleDamage", "CavalryDoubleDamage", 4, 3, "Cavalry", "Critical", Melee, 2, 3},
    {keys::cavalryHpLevel, "CavalryHp", "CavalryHp", 9, 5, "Cavalry", "Health", Melee, 2, 4},
    {keys::swordsmanSpecialAttackLevel, "SwordsmanSpecialAttack", "SwordsmanSpecialAttack", 8, 100, "Skill", "WarCry", Melee, 1, 5},
    {keys::rangedTroopDamageLevel, "RangedTroopDamage", "RangedTroopDamage", kRoot, 3, "Ranged", "Damage", Ranged, 1, 0},
    {keys::archerAttackSpeedLevel, "ArcherAttackSpeed", "ArcherAttackSpeed", 12, 3, "Archers", "Speed", Ranged, 0, 1},
    {keys::wizardAttackSpeedLevel, "WizardAttackSpeed", "WizardAttackSpeed", 12, 3, "Wizards", "Speed", Ranged, 1, 1},
    {keys::javelinmanAttackSpeedLevel, "JavelinmanAttackSpeed", "JavelinmanAttackSpeed", 12, 3, "Javelinmen", "Speed", Ranged, 2, 1},
    {keys::archerRangeLevel, "ArcherRange", "ArcherRange", 13, 4, "Archers", "Range", Ranged, 0, 2},
    {keys::wizardRangeLevel, "WizardRange", "WizardRange", 14, 4, "Wizards", "Range", Ranged, 1, 2},
    {keys::javelinmanRangeLevel, "JavelinmanRange", "JavelinmanRange", 15, 4, "Javelinmen", "Range", Ranged, 2, 2},
    {keys::archerDamageLevel, "ArcherDamage", "ArcherDamage", 16, 3, "Archers", "Damage", Ranged, 0, 3},
    {keys::wizardDamageLevel, "WizardDamage", "WizardDamage", 17, 3, "Wizards", "Damage", Ranged, 1, 3},
    {keys::javelinmanDamageLevel, "JavelinmanDamage", "JavelinmanDamage", 18, 3, "Javelinmen", "Damage", Ranged, 2, 3},
    {keys::archerSlowChanceLevel, "ArcherSlowChance", "ArcherSlowChance", 19, 2, "Archers", "Slow", Ranged, 0, 4},
    {keys::wizardSpecialAttackChanceLevel, "WizardSpecialAttackChance", "WizardSpecialAttackChance", 20, 2, "Wizards", "Surge", Ranged, 1, 4},
    {keys::javelinmanInstantKillChanceLevel, "JavelinmanInstantKillChance", "JavelinmanInstantKillChance", 21, 1, "Javelinmen", "Kill", Ranged, 2, 4},
    {keys::wizardSpecialSkillLevel, "WizardSpecialSkill", "WizardSpecialSkill", 23, 100, "Skill", "Rain", Ranged, 1, 5},
    {keys::goldGainRateLevel, "GoldGainRate", "GoldGainRate", kRoot, 3, "Economy", "Gold", Economy, 0, 0},
    {keys::xpGainRateLevel, "XpGainRate", "XpGainRate", 26, 3, "Economy", "Experience", Economy, 0, 1},
    {keys::chestDropRateLevel, "ChestDropRate", "ChestDropRate", 27, 2, "Economy", "Chests", Economy, 0, 2},
    {keys::itemDropRateLevel, "ItemDropRate", "ItemDropRate", 28, 3, "Economy", "Treasure", Economy, 0, 3},
    {keys::workerDropRateLevel, "WorkerDropRate", "WorkerDropRate", 29, 2, "Economy", "Workers", Economy, 0, 4},
    {keys::wallHpAmountLevel, "WallHpAmount", "WallHpAmount", kRoot, 4, "Castle", "Gate", Castle, 0, 0},
    {keys::manaAmountLevel, "ManaAmount", "ManaAmount", 31, 4, "Castle", "Mana", Castle, 0, 1},
    {keys::manaRecoveryLevel, "ManaRecovery", "ManaRecovery", 32, 4, "Castle", "Recovery", Castle, 0, 2},
    {keys::reducedSkillManaCostLevel, "ReducedSkillManaCost", "ReducedSkillManaCost", 33, 4, "Castle", "Thrift", Castle, 0, 3},
    {keys::couragePointAmountLevel, "CouragePointAmount", "CouragePointAmount", 34, 1, "Castle", "Courage", Castle, 0, 4},
    {keys::healSkillLevel, "HealSkill", "HealingSkill", 35, 100, "Skill", "Heal", Castle, 0, 5},
};
// clang-format on

}  // namespace

// The order of this span is also the order of the panel's nodes, which are matched to the talents
// by position alone.
std::span<const Talent> AllTalents() {
    return kTalents;
}

// The stored name of the level's key. The panel and the card also build the icon's name from it,
// as "talent_" and this name, so renaming the key calls for renaming the icon.
const std::string& Talent::name() const {
    return KeyTable()[level.row].name;
}

// The cap is the top of the key's range, the same bound to which Saves::Set clamps. A level
// written through it cannot pass the cap, which is why IsCapped can test for equality. To change a
// cap, change the range of the key.
int Talent::cap() const {
    return static_cast<int>(KeyTable()[level.row].range.highest);
}

// A root gives null, which callers test before they follow the pointer. The check comes first
// because kRoot marks the lack of a prerequisite and is not a position in the table.
const Talent* Talent::needs() const {
    return prerequisite == kRoot ? nullptr : &kTalents[prerequisite];
}

}  // namespace hm

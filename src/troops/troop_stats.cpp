/*
 * Computes what a troop's units are worth from saved levels, talents, heroes and stance, and picks
 * the template they are made from. Melee stats grow out of the unit's template, while wall stats
 * start from fixed numbers and ignore the stance. In both, the level first adds a flat amount to
 * damage, and the percentages are then summed and applied in one multiplication. Nothing is
 * cached, so a caller must ask again after a saved level changes.
 */
#include "troops/troop_stats.h"

#include "battle/units/unit.h"
#include "castle/stance_table.h"
#include "troops/formations.h"

namespace hm {
namespace {

/// The sum of some saved levels.
template <class... Keys>
float Levels(const Saves& saves, Keys... levelKeys) {
    // Needs at least one key, since a fold over + has no value for an empty list.
    return (static_cast<float>(saves.Get(levelKeys)) + ...);
}

float Percent(int percent) {
    return 0.01f * static_cast<float>(percent);
}

// Only for troops with a leader, as -1 stands for no hero; javelinmen and cavalry must not come
// here. A hero at level 1 gives 0.05, one at level 10 gives 0.14, and level 0 gives nothing.
float HeroBonus(const Saves& saves, Troop troop) {
    return 0.01f * static_cast<float>(HeroBonusPercent(saves.Get(HeroLevelKey(InfoOf(troop).leader))));
}

}  // namespace

std::string TroopTemplateId(const Saves& saves, Troop troop, int tier) {
    const int skin = saves.Get(keys::aktifCavalrySkinIndeksi);
    // A negative skin index means that none is chosen, and cavalry then goes by tier like the
    // others.
    return troop == Troop::Cavalry && skin >= 0 ? TierId("cavalry_skin", skin) : TierId(InfoOf(troop).id, tier);
}

std::string SentTemplateId(const Saves& saves, Troop troop) {
    return TroopTemplateId(saves, troop, SentTier(troop, saves.Get(InfoOf(troop).level)));
}

// For melee troops only: the last branch treats whatever is left as cavalry. The stance counts for
// sent units too; duty matters only to javelinmen.
TroopStats MeleeStats(const Saves& saves, Troop troop, const UnitTemplate& base, Duty duty,
                      const StanceBonuses& stance) {
    using namespace keys;
    const auto levels = [&saves](auto... levelKeys) { return Levels(saves, levelKeys...); };
    // Level 1 is the template's own strength. Level 11 adds 10 * 5 = 50 health and 10 * 0.3 = 3
    // damage.
    const float gained = levels(InfoOf(troop).level) - 1;

    TroopStats stats{base.health + 5 * gained, base.damage + 0.3f * gained, 1, base.critChance, base.range};
    if (troop == Troop::Swordsman) {
        // Bonuses add up before they multiply. With 150 health after levels, 4 talent levels (20%)
        // and a stance of 10%, the result is 150 * 1.3 = 195.
        stats.health *= 1 + 0.05f * levels(meleeUnitHPLevel) + Percent(stance.CastleSwordsmanHp);
        stats.damage *= 1 + 0.05f * levels(infantryDamageLevel, swordsmanDamageLevel) +
                        Percent(stance.CastleSwordsmanAttack) + HeroBonus(saves, troop);
        stats.attackSpeed += 0.03f * levels(infantryAttackSpeedLevel, swordsmanAttackSpeedLevel);
    } else if (troop == Troop::Spearman) {
        stats.health *= 1 + 0.05f * levels(meleeUnitHPLevel) + Percent(stance.CastleSpearmanHp);
        stats.damage *= 1 + 0.05f * levels(infantryDamageLevel, spearmanDamageLevel) +
                        Percent(stance.CastleSpearmanAttack) + HeroBonus(saves, troop);
        stats.attackSpeed += 0.03f * levels(infantryAttackSpeedLevel, spearmanAttackSpeedLevel);
    } else if (troop == Troop::Javelinman) {
        // The same talents are worth more to a javelinman in the garrison: 10 levels give 50%
        // there and 30% when sent out.
        const float perTalentLevel = duty == Duty::Stationed ? 0.05f : 0.03f;
        stats.damage *= 1 + perTalentLevel * levels(rangedTroopDamageLevel, javelinmanDamageLevel);
        stats.attackSpeed += 0.03f * levels(javelinmanAttackSpeedLevel);
        stats.range *= 1 + 0.04f * levels(javelinmanRangeLevel);
    } else {
        // The factor of 1.1 applies even without talents and multiplies the other bonuses instead
        // of adding to them.
        stats.health *= 1.1f * (1 + 0.05f * levels(meleeUnitHPLevel, cavalryHpLevel) + Percent(stance.CastleCavalryHp));
        stats.damage *=
            1 + 0.05f * levels(infantryDamageLevel, cavalryDamageLevel) + Percent(stance.CastleCavalryAttack);
        stats.attackSpeed += 0.03f * levels(cavalryAttackSpeedLevel);
        // Added in points rather than as a factor, so the talent works even if the template's
        // chance is 0.
        stats.critChance += 3 * levels(cavalryDoubleDamageLevel);
    }
    return stats;
}

TroopStats WallStats(const Saves& saves, Troop troop) {
    using namespace keys;
    const bool archer = troop == Troop::Archer;
    // The troop's own damage talent and the shared ranged one count alike, at 3% per level.
    const float talents = Levels(saves, archer ? archerDamageLevel : wizardDamageLevel, rangedTroopDamageLevel);
    const float hero = HeroBonus(saves, troop);
    // At level 101 with 10 talent levels and a hero at level 6, this is (8 + 3) * (1 + 0.3 + 0.1)
    // = 15.4. Health and critical chance stay at 0.
    return {.damage = (8 + 0.03f * (Levels(saves, InfoOf(troop).level) - 1)) * (1 + 0.03f * talents + hero),
            .attackSpeed = 1 + 0.03f * Levels(saves, archer ? archerAttackSpeedLevel : wizardAttackSpeedLevel),
            .range = 30 + 1.2f * Levels(saves, archer ? archerRangeLevel : wizardRangeLevel)};
}

}  // namespace hm

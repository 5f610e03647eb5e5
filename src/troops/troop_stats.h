#pragma once

#include <string>

#include "troops/troop.h"

namespace hm {

class Saves;
struct StanceBonuses;
struct UnitTemplate;

/// Whether a melee troop belongs to the garrison or is sent out for courage.
enum class Duty { Stationed, Sent };

/// A troop's numbers at its saved level, with the talents, the stance and the heroes as they are now.
struct TroopStats {
    /// Nothing can hurt those on the wall.
    float health = 0;
    float damage = 0;
    float attackSpeed = 1;
    float critChance = 0;
    float range = 0;
};

/// The template, and so the model, of a troop of that tier. Cavalry wears the chosen skin in every tier.
std::string TroopTemplateId(const Saves& saves, Troop troop, int tier);
/// The template of a melee troop that is sent out now.
std::string SentTemplateId(const Saves& saves, Troop troop);

/// The damage, in percent, that a hero of that level adds to the troop that it leads.
constexpr std::int64_t HeroBonusPercent(int heroLevel) {
    return heroLevel >= 1 ? std::int64_t{heroLevel} + 4 : 0;
}

TroopStats MeleeStats(const Saves& saves, Troop troop, const UnitTemplate& base, Duty duty,
                      const StanceBonuses& stance);
TroopStats WallStats(const Saves& saves, Troop troop);

}  // namespace hm

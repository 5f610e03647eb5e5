#pragma once

#include <map>
#include <string>
#include <string_view>

#include "battle/units/unit_type.h"

namespace hm {

class AssetFiles;

/// The melee heroes have the indices below this, and the ranged heroes the next six.
inline constexpr int kMeleeHeroCount = 6;

enum class Weapon { Melee, Javelin, Bow, Staff };
enum class HeroSpecial { None, LifeSteal, Aura, HeavyBlow, Minion };

/// A kind of unit before any level, talent, item or difficulty is applied.
struct UnitTemplate {
    /// Also the id of its model.
    std::string id;
    UnitType unitTipi = UnitType::Swordsman;
    Weapon weapon = Weapon::Melee;
    float health = 100;
    float damage = 25;
    float critChance = 0;
    float critDamage = 2;
    /// How much faster than drawn an archer's attack plays at attack speed 1.
    float drawSpeed = 1;
    float speed = 4;
    float bodyRadius = 0.65f;
    /// How near a melee opponent must come, and how near it comes itself.
    float reach = 2.4f;
    /// Of a friendly javelinman or a shooter on the wall; for a monster, from where it strikes the gate.
    float range = 30;
    /// The arrow or bolt that a hero or an enemy mage always fires.
    int element = 0;
    int tier = 0;

    /// What killing an enemy pays.
    float gold = 10;
    int experience = 10;

    int heroIndex = -1;
    HeroSpecial special = HeroSpecial::None;
    int monsterIndex = -1;
    /// How long a dragon's fire burns; 0 for all others.
    float breathSeconds = 0;
};

/// Every kind of unit, from assets/stats. Reached as `assets.Get<UnitTemplates>()`.
class UnitTemplates {
public:
    explicit UnitTemplates(AssetFiles& assets);

    /// An unknown id is a fault in the game's own content, and throws `ContentError`.
    const UnitTemplate& At(std::string_view id) const;
    const std::map<std::string, UnitTemplate, std::less<>>& all() const { return templates_; }

private:
    void Add(std::string id, UnitTemplate unit);

    std::map<std::string, UnitTemplate, std::less<>> templates_;
};

/// Tiers and skins count from 0 and their ids from 1: `TierId("swordsman", 0)` is "swordsman_1".
std::string TierId(std::string_view troop, int tier);
std::string HeroId(int heroIndex);
/// Faction f has the thirteen kinds from 13 f on.
std::string EnemyId(int index);
std::string MonsterId(int index);

}  // namespace hm

/*
 * Turns the four stats files into one table of templates when UnitTemplates is constructed, and
 * looks them up by id. A troop row is laid over the defaults of the struct; hero, enemy and
 * monster rows are laid over a shared row first. Heroes, enemies and monsters get their ids from a
 * running index, so moving a row in a file gives its unit another id. The constructor and the code
 * that looks a unit up have to build ids with the same functions.
 */
#include "battle/units/unit_templates.h"

#include <initializer_list>

#include "platform/content/content_error.h"
#include "platform/content/data_node.h"

namespace hm {
namespace {

// The constructor counts through the roles without using this number, so enemies.json must list
// exactly this many roles, or the ids would drift away from their factions.
constexpr int kKindsPerFaction = 13;

/// Reads one of `names`, which are in the order of the enum's values from 0.
template <class Enum>
void ReadChoice(const DataNode& row, std::string_view field, std::initializer_list<std::string_view> names,
                Enum& value) {
    // An absent field leaves what the layer below has set.
    if (!row.Has(field)) return;
    const std::string chosen = row[field].Text();
    for (const std::string_view& name : names) {
        if (name != chosen) continue;
        // The loop variable must stay a reference, since its address gives the position: "bow" is
        // two past the start, which makes Weapon::Bow.
        value = static_cast<Enum>(&name - names.begin());
        return;
    }
    row[field].Fail("is none of the known names");
}

/// The row's fields laid over `unit`.
UnitTemplate Read(const DataNode& row, UnitTemplate unit = {}) {
    ReadChoice(row, "type", {"swordsman", "spearman", "cavalry", "javelinman"}, unit.unitTipi);
    ReadChoice(row, "weapon", {"melee", "javelin", "bow", "staff"}, unit.weapon);
    ReadChoice(row, "special", {"none", "life_steal", "aura", "heavy_blow", "minion"}, unit.special);
    unit.health = row.Float("health", unit.health);
    unit.damage = row.Float("damage", unit.damage);
    unit.critChance = row.Float("critChance", unit.critChance);
    unit.critDamage = row.Float("critDamage", unit.critDamage);
    unit.drawSpeed = row.Float("drawSpeed", unit.drawSpeed);
    unit.speed = row.Float("speed", unit.speed);
    unit.bodyRadius = row.Float("bodyRadius", unit.bodyRadius);
    unit.reach = row.Float("reach", unit.reach);
    unit.range = row.Float("range", unit.range);
    unit.element = row.Int("element", unit.element);
    unit.gold = row.Float("gold", unit.gold);
    unit.experience = row.Int("experience", unit.experience);
    unit.breathSeconds = row.Float("breathSeconds", unit.breathSeconds);
    return unit;
}

}  // namespace

UnitTemplates::UnitTemplates(AssetFiles& assets) {
    for (const auto& [troop, row] : DataNode::Load(assets, "stats/troops.json").Fields()) {
        UnitTemplate unit = Read(row);
        if (!row.Has("tiers")) Add(troop, unit);
        // One template grows from tier to tier and a copy is stored each time. With health 100,
        // healthPerTier 20 and three tiers, the ids ending in _1, _2 and _3 get 100, 120 and 140.
        for (; unit.tier < row.Int("tiers", 0); ++unit.tier) {
            Add(TierId(troop, unit.tier), unit);
            unit.health += row.Float("healthPerTier", 0);
            unit.damage += row.Float("damagePerTier", 0);
        }
    }

    const DataNode heroes = DataNode::Load(assets, "stats/heroes.json");
    for (int index = 0; const DataNode& row : heroes["heroes"].Items()) {
        UnitTemplate hero = Read(row, Read(heroes["common"]));
        hero.heroIndex = index;
        Add(HeroId(index++), hero);
    }

    const DataNode enemies = DataNode::Load(assets, "stats/enemies.json");
    for (int index = 0; const DataNode& faction : enemies["factions"].Items()) {
        for (const DataNode& row : enemies["roles"].Items()) {
            UnitTemplate enemy = Read(row, Read(enemies["common"]));
            // The factors apply after both layers, and the faction's element replaces any that a
            // row has set.
            enemy.health *= faction["healthFactor"].Float();
            enemy.damage *= faction["damageFactor"].Float();
            enemy.element = faction["element"].Int();
            Add(EnemyId(index++), enemy);
        }
    }

    const DataNode monsters = DataNode::Load(assets, "stats/monsters.json");
    for (int index = 0; const DataNode& group : monsters["groups"].Items()) {
        for (const DataNode& row : group["monsters"].Items()) {
            UnitTemplate monster = Read(row, Read(group));
            monster.monsterIndex = index;
            Add(MonsterId(index++), monster);
        }
    }
}

void UnitTemplates::Add(std::string id, UnitTemplate unit) {
    // The id is copied here before the next line moves it away. emplace does not overwrite, so the
    // first template under an id stays.
    unit.id = id;
    templates_.emplace(std::move(id), std::move(unit));
}

const UnitTemplate& UnitTemplates::At(std::string_view id) const {
    const auto found = templates_.find(id);
    if (found == templates_.end()) throw ContentError("stats: there is no unit \"" + std::string(id) + "\"");
    return found->second;
}

std::string TierId(std::string_view troop, int tier) {
    return std::string(troop) + "_" + std::to_string(tier + 1);
}

std::string HeroId(int heroIndex) {
    // Index 8 gives "ranged_hero_3", as 8 % 6 is 2. An index of 12 would wrap round to
    // "ranged_hero_1".
    return TierId(heroIndex < kMeleeHeroCount ? "melee_hero" : "ranged_hero", heroIndex % kMeleeHeroCount);
}

std::string EnemyId(int index) {
    // Index 13 is the first kind of the second faction, "enemy_2_1".
    return TierId(TierId("enemy", index / kKindsPerFaction), index % kKindsPerFaction);
}

std::string MonsterId(int index) {
    return "monster_" + std::to_string(index);
}

}  // namespace hm

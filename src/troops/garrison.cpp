/*
 * Keeps the stationed melee units in step with the saved levels and makes the units that are sent
 * out. Stationed and sent units share the battle's friendly list and are told apart by cakiliMi,
 * which also decides the duty their stats are worked out for. Rebuild replaces the whole garrison,
 * while Grow makes only the change that one new level brings. Both create units through Station,
 * which takes tier and stats from the saves, so a level must be saved before either is called.
 */
#include "troops/garrison.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/units/unit_factory.h"
#include "castle/stances.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/world.h"
#include "troops/formations.h"
#include "troops/troop_stats.h"

namespace hm {
namespace {

// Melee troops only; the list follows the order of Troop.
UnitType UnitTypeOf(Troop troop) {
    constexpr UnitType kTypes[] = {UnitType::Swordsman, UnitType::Spearman, UnitType::Javelinman, UnitType::Cavalry};
    return kTypes[static_cast<int>(troop)];
}

}  // namespace

void Garrison::Rebuild() {
    DestroyCakiliTroops();
    for (Troop troop : kMeleeTroops) {
        const int count = UnitCount(troop, saves.Get(InfoOf(troop).level));
        // Station sets health and damage but not attack speed, critical chance or range, so Train
        // adds those here.
        for (int slot = 0; slot < count; ++slot) Train(troop, Station(troop, Post(troop, slot)));
    }
}

void Garrison::DestroyCakiliTroops() {
    for (Troop troop : kMeleeTroops) {
        // Stationed returns a list of its own, so dismissing units does not disturb this loop.
        for (FriendlySwordsmanManager* unit : Stationed(troop)) unit->Dismiss();
    }
}

// Expects one call per level, after the level is saved, since it compares that level with the one
// before.
void Garrison::Grow(Troop troop) {
    const int level = saves.Get(InfoOf(troop).level);
    const int countBefore = UnitCount(troop, level - 1);
    // Slots fill from 0, so the old count is the index of the new post. Swordsmen reaching level
    // 27 go from 1 to 2, and the newcomer takes slot 1.
    if (UnitCount(troop, level) > countBefore) Station(troop, Post(troop, countBefore));
    if (UnitTier(troop, level) > UnitTier(troop, level - 1)) Improve(troop);
    if (troop == Troop::Swordsman) {
        // Swordsmen take over the new level's health and damage at once, even at levels that
        // neither add nor improve a unit.
        for (FriendlySwordsmanManager* unit : Stationed(troop)) SetHealthAndDamage(troop, *unit);
    }
}

void Garrison::Improve(Troop troop) {
    auto& list = gm.battle->FriendlyCharacterList;
    // Taken before the loop, so the replacements that Station makes are not themselves replaced.
    const std::vector<FriendlySwordsmanManager*> veterans = Stationed(troop);
    for (FriendlySwordsmanManager* veteran : veterans) {
        // The replacement inherits the post its predecessor held. Only units still in the list are
        // replaced; fallen ones do not return here.
        Station(troop, veteran->beklemeKonumu);
        // Several replacements keep their predecessors' order in the list; a single one joins at its end.
        if (veterans.size() > 1) std::iter_swap(std::find(list.begin(), list.end(), veteran), list.end() - 1);
        veteran->Dismiss();
    }
}

void Garrison::RefreshDamage(Troop troop) {
    for (const auto& unit : gm.battle->FriendlyCharacterList) {
        // StatsOf looks at each unit's duty, so stationed and sent javelinmen can end up with
        // different damage.
        if (unit->unitTipi == UnitTypeOf(troop)) unit->karakterHasari = StatsOf(troop, *unit).damage;
    }
}

// Unlike Station, this does not set cakiliMi, the mark by which Stationed finds the garrison.
FriendlySwordsmanManager& Garrison::CreateSentTroop(Troop troop, Vec3 position) {
    FriendlySwordsmanManager& unit = CreateFriendly(gm, SentTemplateId(saves, troop), position);
    SetHealthAndDamage(troop, unit);
    Train(troop, unit);
    return unit;
}

std::vector<FriendlySwordsmanManager*> Garrison::Stationed(Troop troop) const {
    std::vector<FriendlySwordsmanManager*> units;
    for (const auto& unit : gm.battle->FriendlyCharacterList) {
        if (unit->cakiliMi && unit->unitTipi == UnitTypeOf(troop)) units.push_back(unit.get());
    }
    return units;
}

FriendlySwordsmanManager& Garrison::Station(Troop troop, Vec3 post) {
    const int tier = UnitTier(troop, saves.Get(InfoOf(troop).level));
    FriendlySwordsmanManager& unit = CreateFriendly(gm, TroopTemplateId(saves, troop, tier), post);
    // Has to come before SetHealthAndDamage, because StatsOf reads it to choose the duty. Set
    // later, a javelinman would get the sent rate of 3% per talent level instead of 5%.
    unit.cakiliMi = true;
    // Improve reads this back to put the replacement on the same spot.
    unit.beklemeKonumu = post;
    SetHealthAndDamage(troop, unit);
    return unit;
}

TroopStats Garrison::StatsOf(Troop troop, const FriendlySwordsmanManager& unit) const {
    // Starts from the unit's template rather than its present values, so setting stats again does
    // not pile up bonuses.
    return MeleeStats(saves, troop, unit.base(), unit.cakiliMi ? Duty::Stationed : Duty::Sent, gm.stances->bonuses());
}

void Garrison::SetHealthAndDamage(Troop troop, FriendlySwordsmanManager& unit) const {
    const TroopStats stats = StatsOf(troop, unit);
    unit.SetMaxHealth(stats.health);
    unit.karakterHasari = stats.damage;
}

void Garrison::Train(Troop troop, FriendlySwordsmanManager& unit) const {
    const TroopStats stats = StatsOf(troop, unit);
    unit.SetAttackSpeed(stats.attackSpeed);
    unit.CritChance = stats.critChance;
    unit.javelinmanRange = stats.range;
}

Vec3 Garrison::Post(Troop troop, int slot) const {
    return platform().assets.Get<WorldLayout>().At("waiting_point").position + PostOffset(troop, slot);
}

}  // namespace hm

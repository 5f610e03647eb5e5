/*
 * Keeps each hero's unit in step with its saved level and its items. The level in the saves
 * decides who is owned; units are looked up in the battle's lists whenever they are needed.
 * SendToPost creates a unit and GuncelleHeroItemStatlari gives it its stats, and RaiseLevel picks
 * between them before passing the gain on to the troops the hero leads.
 */
#include "heroes/heroes.h"

#include "battle/battle_state.h"
#include "battle/units/combat.h"
#include "battle/units/unit_factory.h"
#include "castle/castle_rules.h"
#include "heroes/equipment.h"
#include "heroes/hero_purchases.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/world.h"
#include "troops/garrison.h"
#include "troops/wall_units.h"

namespace hm {

void Heroes::Build() {
    object().Add<HeroPurchases>(gm);
}

void Heroes::Yukle() {
    YukleMeleeHerolar();
    YukleRangedHerolar();
}

int Heroes::LevelOf(int hero) const {
    return saves.Get(HeroLevelKey(hero));
}

HeroStats Heroes::StatsOf(int hero) const {
    const UnitTemplate& base = platform().assets.Get<UnitTemplates>().At(HeroId(hero));
    return HeroStatsOf(base, LevelOf(hero), gm.equipment->WornBy(hero));
}

Unit* Heroes::BulAitOlduguHeroyu(int hero) const {
    if (IsMeleeHero(hero)) return FindHero(gm.battle->meleeHeroes, hero);
    return FindHero(gm.battle->rangedHeroes, hero);
}

void Heroes::YukleMeleeHerolar() {
    for (int hero = 0; hero < kMeleeHeroCount; ++hero) SendToPost(hero);
}

void Heroes::YukleRangedHerolar() {
    for (int hero = kMeleeHeroCount; hero < kHeroCount; ++hero) SendToPost(hero);
}

Place Heroes::BelirleRangedHeroPozisyonuIndekseGore(int index) const {
    const int wallModel = WallModelAt(saves.Get(keys::wallSeviyeIndeksi));
    return platform().assets.Get<WorldLayout>().OnWall("wall_heroes", index, wallModel);
}

Place Heroes::PostOf(int hero) const {
    if (IsMeleeHero(hero)) return platform().assets.Get<WorldLayout>().At("melee_heroes", hero);
    // Places on the wall count from 0, so hero 8 takes index 2.
    return BelirleRangedHeroPozisyonuIndekseGore(hero - kMeleeHeroCount);
}

void Heroes::SendToPost(int hero) {
    if (!Owns(hero)) return;
    // Without this, loading again would leave two units of one hero.
    if (Unit* previous = BulAitOlduguHeroyu(hero)) previous->Dismiss();
    const Place post = PostOf(hero);
    CreateHero(gm, hero, post.position, post.rotation());
    // Finds the unit through the battle's lists, so it can only follow CreateHero.
    GuncelleHeroItemStatlari(hero);
}

void Heroes::SetRangedHeroesPositions() {
    for (const Handle<WallShooter>& hero : gm.battle->rangedHeroes) {
        hero->object().SetPosition(PostOf(hero->heroIndex).position);
    }
}

void Heroes::GuncelleHeroItemStatlari(int hero) {
    Unit* unit = BulAitOlduguHeroyu(hero);
    if (!unit) return;
    const HeroStats stats = StatsOf(hero);
    unit->Damage() = stats.damage;
    unit->SetAttackSpeed(stats.attackSpeed);
    unit->CritChance = stats.critChance;
    unit->CritDamage = stats.critDamage;
    FriendlySwordsmanManager* fighter = FindHero(gm.battle->meleeHeroes, hero);
    // Setting the maximum heals, so it is left alone when unchanged; otherwise swapping an item
    // without health would heal the hero. Heroes on the wall are not among the melee heroes and
    // skip this.
    if (fighter && fighter->AzamiCan != stats.health) fighter->SetMaxHealth(stats.health);
}

void Heroes::RaiseLevel(int hero) {
    // Read before the level is added, as afterwards the hero is always owned. A new hero needs a
    // unit; an owned one that has fallen stays down and only its level rises.
    const bool wasOwned = Owns(hero);
    saves.Add(HeroLevelKey(hero), 1);
    wasOwned ? GuncelleHeroItemStatlari(hero) : SendToPost(hero);
    StrengthenTroopsOf(hero);
}

void Heroes::StrengthenTroopsOf(int hero) {
    for (const Troop troop : kMeleeTroops) {
        if (InfoOf(troop).leader == hero) gm.garrison->RefreshDamage(troop);
    }
    if (InfoOf(Troop::Wizard).leader == hero) gm.wallUnits->SetWizardsDamage();
    if (InfoOf(Troop::Archer).leader == hero) gm.wallUnits->SetArchersDamage();
}

}  // namespace hm

#include "heroes/heroes.h"

#include "battle/battle_state.h"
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
namespace {

constexpr int kGladiator = 2;
constexpr int kTemplar = 4;
constexpr int kMage = 6;
constexpr int kHunter = 7;

template <class Kind>
Kind* FindHero(const std::vector<Handle<Kind>>& units, int hero) {
    for (const Handle<Kind>& unit : units) {
        if (unit && unit->heroIndex == hero) return unit.get();
    }
    return nullptr;
}

}  // namespace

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

Place Heroes::PostOf(int hero) const {
    const auto& world = platform().assets.Get<WorldLayout>();
    if (IsMeleeHero(hero)) return world.At("melee_heroes", hero);
    return world.OnWall("wall_heroes", hero - kMeleeHeroCount, WallModelAt(saves.Get(keys::wallSeviyeIndeksi)));
}

void Heroes::SendToPost(int hero) {
    if (!Owns(hero)) return;
    if (Unit* previous = BulAitOlduguHeroyu(hero)) previous->Dismiss();
    const Place post = PostOf(hero);
    CreateHero(gm, hero, post.position, post.rotation());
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
    if (fighter && fighter->AzamiCan != stats.health) fighter->SetMaxHealth(stats.health);
}

void Heroes::RaiseLevel(int hero) {
    const bool wasOwned = Owns(hero);
    saves.Add(HeroLevelKey(hero), 1);
    wasOwned ? GuncelleHeroItemStatlari(hero) : SendToPost(hero);
    StrengthenTroopsOf(hero);
}

void Heroes::StrengthenTroopsOf(int hero) {
    if (hero == kGladiator) gm.garrison->RefreshDamage(Troop::Swordsman);
    if (hero == kTemplar) gm.garrison->RefreshDamage(Troop::Spearman);
    if (hero == kMage) gm.wallUnits->SetWizardsDamage();
    if (hero == kHunter) gm.wallUnits->SetArchersDamage();
}

}  // namespace hm

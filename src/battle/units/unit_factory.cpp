/*
 * Builds units from their templates: the id is looked up, an object is created under the
 * template's id, and the component of the wanted kind is added to it. The unit is then entered in
 * its battle list, if it has one, and given the extra component that its template asks for.
 * CreateHero chooses among the other makers by weapon. gm.battle must exist before a unit with a
 * list is made.
 */
#include "battle/units/unit_factory.h"

#include "battle/battle_state.h"
#include "battle/units/dragon_attack_manager.h"
#include "battle/units/hero_specials.h"
#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"

namespace hm {
namespace {

const UnitTemplate& TemplateOf(const GameManager& gm, std::string_view id) {
    return gm.platform().assets.Get<UnitTemplates>().At(id);
}

template <class Kind>
Kind& Create(GameManager& gm, std::string_view id, Vec3 position, Quat rotation) {
    // The unit holds on to this reference for life, so it has to point into the loaded table and
    // not at a local copy.
    const UnitTemplate& base = TemplateOf(gm, id);
    Object& object = gm.scene().Create(base.id, position, rotation);
    return object.Add<Kind>(gm, base);
}

template <class Kind>
Kind& CreateShooter(GameManager& gm, std::string_view id, Vec3 position, Quat rotation) {
    Kind& created = Create<Kind>(gm, id, position, rotation);
    WallShooter& shooter = created;
    if (shooter.HeroMu()) gm.battle->rangedHeroes.emplace_back(shooter);
    // Minion is looked for only here, and the three melee specials only in CreateFriendly. A
    // template that pairs a special with the other sort of weapon gets no special attack and no
    // error.
    if (shooter.base().special == HeroSpecial::Minion) shooter.object().Add<WarlockSpecialAttackManager>(gm, shooter);
    return created;
}

}  // namespace

FriendlySwordsmanManager& CreateFriendly(GameManager& gm, std::string_view id, Vec3 position) {
    auto& unit = Create<FriendlySwordsmanManager>(gm, id, position, Euler(0, 90, 0));
    (unit.HeroMu() ? gm.battle->meleeHeroes : gm.battle->FriendlyCharacterList).emplace_back(unit);
    const HeroSpecial special = unit.base().special;
    if (special == HeroSpecial::LifeSteal) unit.object().Add<DarkKnightSpecialAttackManager>(gm, unit);
    if (special == HeroSpecial::Aura) unit.object().Add<PaladinSpecialAttackManager>(gm, unit);
    if (special == HeroSpecial::HeavyBlow) unit.object().Add<BerserkerSpecialAttackManager>(gm, unit);
    return unit;
}

EnemySwordsmanManager& CreateEnemy(GameManager& gm, std::string_view id, Vec3 position) {
    auto& enemy = Create<EnemySwordsmanManager>(gm, id, position, Euler(0, 270, 0));
    gm.battle->EnemyCharacterList.emplace_back(enemy);
    if (enemy.base().breathSeconds > 0) enemy.object().Add<DragonAttackManager>(gm, enemy);
    return enemy;
}

ArcherManager& CreateArcher(GameManager& gm, std::string_view id, Vec3 position, Quat rotation) {
    return CreateShooter<ArcherManager>(gm, id, position, rotation);
}

MageManager& CreateMage(GameManager& gm, std::string_view id, Vec3 position, Quat rotation) {
    return CreateShooter<MageManager>(gm, id, position, rotation);
}

Unit& CreateHero(GameManager& gm, int heroIndex, Vec3 position, Quat rotation) {
    const UnitTemplate& base = TemplateOf(gm, HeroId(heroIndex));
    if (base.weapon == Weapon::Bow) return CreateArcher(gm, base.id, position, rotation);
    if (base.weapon == Weapon::Staff) return CreateMage(gm, base.id, position, rotation);
    // Melee and Javelin both end here. CreateFriendly sets its own facing of 90 degrees, so the
    // wanted rotation must follow it.
    Unit& hero = CreateFriendly(gm, base.id, position);
    hero.object().SetRotation(rotation);
    return hero;
}

FriendTowerManager& CreateTurret(GameManager& gm, Object& tower, int tier) {
    Object& turret = tower.CreateChild("turret");
    // The tower must already carry its ModelView, because the socket is read from it unchecked.
    turret.SetPosition(tower.Get<ModelView>()->SocketPosition("turret"));
    turret.Add<ModelView>("tower_" + std::to_string(tier) + "_turret");
    turret.Add<Animator>();
    return tower.Add<FriendTowerManager>(gm, turret);
}

}  // namespace hm

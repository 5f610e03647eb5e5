/*
 * Sends an enemy's missile on its way and deals its damage on arrival. The shooter's weapon picks
 * the flight, the look and the kind of hit, with staffs handing their show to Bolt.
 */
#include "battle/projectiles/enemy_ok_manager.h"

#include "battle/projectiles/bolt.h"
#include "battle/units/combat.h"
#include "platform/particles/particle_system.h"
#include "state/game_manager.h"

namespace hm {
namespace {

constexpr Flight kArrowFlight{.hitDistance = 3, .arc = 0.06f, .lost = Flight::Lost::Hangs};

const Flight& FlightOf(Weapon weapon) {
    // Any weapon other than staff or bow flies as a javelin.
    return weapon == Weapon::Staff ? kBoltFlight : weapon == Weapon::Bow ? kArrowFlight : kJavelinFlight;
}

}  // namespace

EnemyOkManager::EnemyOkManager(GameManager& manager, const UnitTemplate& shooter, FieldUnit* target, float damage)
    : Projectile(manager, FlightOf(shooter.weapon), target), shooter_(shooter), OkHasari(damage) {}

void EnemyOkManager::Launch(GameManager& gm, const UnitTemplate& shooter, Vec3 origin, FieldUnit* target,
                            float damage) {
    auto& missile = gm.scene().Create("enemy_missile", origin).Add<EnemyOkManager>(gm, shooter, target, damage);
    if (shooter.weapon == Weapon::Staff) return Bolt::Of(shooter.element).ShowLaunch(gm, missile, true);
    missile.Dress(shooter.weapon == Weapon::Bow ? "arrow_enemy" : "javelin_enemy", "shaft_trail");
}

void EnemyOkManager::Hit() {
    if (shooter_.weapon == Weapon::Staff) {
        // Built again from the same element, so the impact matches the launch.
        Bolt::Of(shooter_.element).ShowImpact(gm, ImpactPoint(), true);
    } else if (!atGate) {
        SpawnEffect(scene(), "arrow_hit", ImpactPoint());
    }
    // A missile at the gate ends here and never touches Hedef.
    if (atGate) return StrikeGate(gm, OkHasari, ImpactPoint());
    // Only javelins pass on a unit type; arrows and bolts strike as untyped.
    Hedef->HasarAl(OkHasari, shooter_.weapon == Weapon::Javelin ? UnitType::Javelinman : UnitType::Untyped);
}

}  // namespace hm

/*
 * Turns an enemy's shot into a missile in the scene and settles what it does on arrival. Launch
 * picks the component by the shooter's weapon; the base class then flies it and calls Hit, which
 * ends in Hurt, directly for a bolt and by way of Pierce for a shaft. The damage is fixed at
 * launch.
 */
#include "battle/projectiles/enemy_projectiles.h"

#include "battle/units/combat.h"
#include "platform/particles/particle_system.h"
#include "state/game_manager.h"

namespace hm {
namespace {

constexpr Flight kArrowFlight{.hitDistance = 3, .arc = 0.06f, .lost = Flight::Lost::Hangs};

}  // namespace

EnemyProjectile::EnemyProjectile(GameManager& manager, const Flight& flight, FieldUnit* target, float damage)
    : Projectile(manager, flight, target), damage_(damage) {}

void EnemyProjectile::Launch(GameManager& gm, const UnitTemplate& shooter, Vec3 origin, FieldUnit* target,
                             float damage) {
    Object& missile = gm.scene().Create("enemy_missile", origin);
    if (shooter.weapon == Weapon::Staff) {
        const Bolt bolt = Bolt::Of(shooter.element);
        bolt.ShowLaunch(gm, missile.Add<EnemyMageBoltManager>(gm, bolt, target, damage), true);
    } else if (shooter.weapon == Weapon::Bow) {
        missile.Add<EnemyArrowManager>(gm, kArrowFlight, target, damage).Dress("arrow_enemy", "shaft_trail");
    } else {
        // Every weapon but a staff or a bow ends here.
        missile.Add<EnemyOkManager>(gm, kJavelinFlight, target, damage).Dress("javelin_enemy", "shaft_trail");
    }
}

void EnemyProjectile::Hurt(UnitType attacker) {
    // Update has just checked that the target is still in the scene, so following the handle is
    // only right from within Hit.
    atGate ? StrikeGate(gm, damage_, ImpactPoint()) : Hedef->HasarAl(damage_, attacker);
}

void EnemyProjectile::Pierce(UnitType attacker) {
    if (!atGate) SpawnEffect(scene(), "arrow_hit", ImpactPoint());
    Hurt(attacker);
}

EnemyMageBoltManager::EnemyMageBoltManager(GameManager& manager, Bolt bolt, FieldUnit* target, float damage)
    : EnemyProjectile(manager, kBoltFlight, target, damage), bolt_(std::move(bolt)) {}

void EnemyMageBoltManager::BoltHasarVer() {
    bolt_.ShowImpact(gm, ImpactPoint(), true);
    Hurt(UnitType::Untyped);
}

}  // namespace hm

/*
 * Gathers the shared rules of a fight: choosing a target, hurting an area, rolling critical hits,
 * striking the gate and attaching effects. The functions keep no state of their own; they read the
 * enemy list and the world layout through the game manager at each call. Damage to the gate is
 * passed on to the battle's outcome.
 */
#include "battle/units/combat.h"

#include <vector>

#include "battle/battle_state.h"
#include "battle/outcome.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "platform/content/asset_files.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/platform.h"
#include "presentation/world.h"

namespace hm {

EnemySwordsmanManager* NearestEnemy(const GameManager& gm, Vec3 point) {
    EnemySwordsmanManager* nearest = nullptr;
    // The starting value is also a limit: an enemy at a distance of 1000 or more is not chosen.
    float best = kFarthestTarget;
    for (const auto& enemy : gm.battle->EnemyCharacterList) {
        if (!enemy || enemy->IsDead()) continue;
        const float distance = glm::distance(point, enemy->position());
        if (distance >= best) continue;
        nearest = enemy.get();
        best = distance;
    }
    return nearest;
}

void DamageArea(const GameManager& gm, Vec3 centre, float radius, float damage, int slowSeconds) {
    // A copy, since those who die leave the list.
    for (const auto& enemy : std::vector(gm.battle->EnemyCharacterList)) {
        if (!enemy || glm::distance(centre, enemy->position()) >= radius) continue;
        enemy->HasarAl(damage, UnitType::Untyped);
        // The handle is tested again because the damage may just have removed the enemy.
        if (enemy && slowSeconds > 0) enemy->YavaslatMovementSpeed(slowSeconds);
    }
}

float RollDamage(Scene& scene, const Strike& strike, Vec3 point) {
    // A roll equal to the chance still counts as critical. At a critDamage of 2, a strike of 30
    // then returns 60.
    if (static_cast<float>(scene.platform().random.Percent()) > strike.critChance) return strike.damage;
    SpawnEffect(scene, "critical_hit", point);
    return strike.damage * strike.critDamage;
}

Vec3 GatePosition(const GameManager& gm) {
    return gm.platform().assets.Get<WorldLayout>().At("gate").position;
}

Vec3 GateImpactPoint(const GameManager& gm, Vec3 from) {
    constexpr float kHalfWidth = 1.5f;
    const Vec3 gate = GatePosition(gm);
    // The point follows the attacker sideways but stays on the leaves: with the gate at z 10, a
    // blow from z 14 lands at 11.5 and one from z 9 at 9.
    return gate + Vec3{0.6f, 1.4f, glm::clamp(from.z - gate.z, -kHalfWidth, kHalfWidth)};
}

void StrikeGate(const GameManager& gm, float damage, Vec3 point) {
    SpawnEffect(gm.scene(), "gate_hit", point);
    gm.outcome->HasarVerKapiya(damage);
}

bool Sounds(Random& random, bool crowded) {
    // Outside a crowd no random number is drawn.
    return !crowded || random.Range(0, 2) == 0;
}

ParticleSystem& AttachEffect(Object& owner, const std::string& effectId, Vec3 localPosition) {
    Object& holder = owner.CreateChild(effectId);
    holder.localPosition = localPosition;
    auto& effect = holder.Add<ParticleSystem>(effectId);
    effect.destroyWhenDone = true;
    return effect;
}

}  // namespace hm

/*
 * Deals the damage of the skill objects: wait or strike at once, hurt the enemies in reach through
 * DamageArea, then destroy the object. The position is read at the moment of a strike, not at the
 * cast, so an object that moves strikes where it has got to.
 */
#include "battle/skills/blasts.h"

#include "battle/units/combat.h"
#include "castle/siege_upgrades.h"
#include "platform/particles/particle_system.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kFireballFallSeconds = 0.55f;
constexpr int kRainStrikes = 5;
constexpr float kRainDamage = 50;
constexpr float kShockWaveDelay = 0.5f;
constexpr float kShockWaveDamage = 40;

}  // namespace

void Blast::Awake() {
    SpawnEffect(scene(), effectId_, object().position());
}

void Blast::HurtAround(float damage) const {
    DamageArea(gm, object().position(), kBlastRadius, damage);
}

Routine FireballManager::HasarVerEnum() {
    co_await Wait(kFireballFallSeconds);
    gm.sounds->Play("skill_fireball");
    HurtAround(FireballHasari);
    object().Destroy();
}

Routine RainFireManager::HasarVerRainFireEnum() {
    for (int strike = 0; strike < kRainStrikes; ++strike) {
        HurtAround(kRainDamage);
        // Strikes fall at about 0, 1, 2, 3 and 4 seconds, 5 x 50 = 250 damage dealt to an enemy
        // that stays in reach. The object outlives the last strike by a second.
        co_await Wait(1);
    }
    object().Destroy();
}

void CatapultDetonate::Detonate() {
    gm.sounds->Play("catapult_impact");
    HurtAround(gm.siege->catapultDamage);
    object().Destroy();
}

// Leaves out Blast::Awake on purpose of movement: an effect spawned at a position would stay
// behind, while one attached to the parent goes with the hero.
void MeleeHeroSkillManager::Awake() {
    AttachEffect(*object().parent(), effectId_);
}

Routine MeleeHeroSkillManager::HasarVerEnum() {
    co_await Wait(kShockWaveDelay);
    HurtAround(kShockWaveDamage);
    object().Destroy();
}

}  // namespace hm

/*
 * Drives a wall archer's shots through its animator: Attack sets off the animation, whose event
 * calls AtisYap, which sends an arrow with the strike worked out at that moment. Buffs are only
 * counted, and NextStrike applies them on top of the stats. An arrow thus carries the buffs that
 * run when it leaves.
 */
#include "battle/units/archer_manager.h"

#include "battle/projectiles/friend_projectiles.h"
#include "battle/units/combat.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kBuffDamageFactor = 1.2f;
constexpr float kBuffCritChance = 20;
constexpr float kBuffSeconds = 10;

}  // namespace

ArcherManager::ArcherManager(GameManager& manager, const UnitTemplate& base)
    : WallShooter(manager, base), HeroASKatsayisi(base.drawSpeed), okcuHasari(base.damage), okMenzili(base.range) {}

void ArcherManager::Awake() {
    WallShooter::Awake();
    SetAttackSpeed(AttackSpeed);
    Anim->OnEvent("RangedAttackEvent", [this] { AtisYap(); });
}

void ArcherManager::SetAttackSpeed(float factor) {
    AttackSpeed = factor;
    // With a HeroASKatsayisi of 1.5, a factor of 2 plays the animation at 3.
    Anim->SetFloat("AttackSpeed", factor * HeroASKatsayisi);
}

void ArcherManager::Rest() {
    Anim->SetTrigger("FightIdle");
}

void ArcherManager::Attack() {
    Anim->SetTrigger("Bow");
}

void ArcherManager::AtisYap() {
    // The target may be gone by the time the animation reaches its event; then there is neither
    // arrow nor sound.
    if (!Hedef) return;
    FriendOkManager::ShootArrow(gm, ElementFor(saves.Get(keys::etkinArcherArrowIndeksi)), Muzzle(), *Hedef,
                                NextStrike());
    if (Sounds(random(), saves.Get(keys::archerLevel) >= kCrowdedWallLevel)) gm.sounds->Play("bow_shot", 0.25f);
}

Strike ArcherManager::NextStrike() const {
    Strike strike{okcuHasari, CritChance, CritDamage};
    // Buffs multiply the damage but add to the chance: two of them turn 10 damage and 5 chance
    // into 14.4 and 45.
    for (int buff = 0; buff < buffs_; ++buff) {
        strike.damage *= kBuffDamageFactor;
        strike.critChance += kBuffCritChance;
    }
    return strike;
}

Routine ArcherManager::BufflaOkcuyu() {
    // A count, not a flag, so that when two buffs overlap the end of the first leaves the second
    // running.
    ++buffs_;
    const Handle<ParticleSystem> glow = AttachEffect(object(), "skill_archer_buff");
    co_await Wait(kBuffSeconds);
    --buffs_;
    // The effect removes itself when it is done, so the handle may be empty by now.
    if (glow) glow->Stop();
}

}  // namespace hm

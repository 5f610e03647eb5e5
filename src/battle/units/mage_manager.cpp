/*
 * Lets a mage on the wall cast bolts in battle mode. The base class supplies the target in Hedef,
 * Attack starts an animation, and its event calls AtisYap, which chooses the bolt and its damage.
 */
#include "battle/units/mage_manager.h"

#include "battle/projectiles/friend_projectiles.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "presentation/camera/camera_movement.h"

namespace hm {
namespace {

constexpr const char* kAttacks[] = {"Attack_1", "Attack_2", "Attack_3"};
constexpr float kSpecialBoltFactor = 1.5f;

}  // namespace

MageManager::MageManager(GameManager& manager, const UnitTemplate& base)
    : WallShooter(manager, base), mageHasari(base.damage), mageMenzili(base.range) {}

void MageManager::Awake() {
    WallShooter::Awake();
    Anim->OnEvent("MageAttackEvent", [this] { AtisYap(); });
}

void MageManager::Update() {
    if (gm.cameraMovement->isBattleModeActive()) WallShooter::Update();
}

void MageManager::Rest() {
    Anim->SetTrigger("Idle");
}

void MageManager::Attack() {
    // Waiting for the clip to end keeps a new trigger from cutting off a cast before its event.
    if (Anim->HasPlayedThrough()) Anim->SetTrigger(random().Pick(kAttacks));
}

void MageManager::AtisYap() {
    if (!Hedef) return;
    // Heroes are ruled out before the roll. For other mages talent level 5 gives 10 percent, and
    // level 50 makes every bolt special.
    const bool special = !HeroMu() && random().Percent() <= 2 * saves.Get(keys::wizardSpecialAttackChanceLevel);
    const Bolt bolt = special ? Bolt::Special() : Bolt::Of(ElementFor(saves.Get(keys::etkinMageBoltIndeksi)));
    // A mage with 40 damage casts a special bolt for 60, before any critical hit.
    const float damage = special ? kSpecialBoltFactor * mageHasari : mageHasari;
    const bool crowded = saves.Get(keys::wizardLevel) >= kCrowdedWallLevel;
    MageBoltManager::Cast(gm, bolt, Muzzle(), *Hedef, {damage, CritChance, CritDamage}, crowded);
}

}  // namespace hm

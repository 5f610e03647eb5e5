/*
 * Fires a ballista when Shoot is called. Shoot picks the nearest enemy and hands it to the routine
 * ShootEnum, which turns the turret a little each frame, fires once it is aimed, and then turns
 * back to the tower's own rotation.
 */
#include "battle/units/friend_tower_manager.h"

#include "battle/projectiles/friend_projectiles.h"
#include "battle/units/combat.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "castle/siege_upgrades.h"
#include "platform/animation/animator.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kAimedDegrees = 5;
constexpr float kTurnRate = 5;
constexpr float kChaseDegreesPerSecond = 60;

}  // namespace

bool FriendTowerManager::Shoot() {
    EnemySwordsmanManager* target = NearestEnemy(gm, object().position());
    // A new call abandons a shot still under way, so two routines never turn the same turret.
    if (target) RestartRoutine(shot_, ShootEnum(target));
    return target != nullptr;
}

Routine FriendTowerManager::ShootEnum(Handle<EnemySwordsmanManager> Hedef) {
    Animator* idling = turret.Get<Animator>();
    idling->Seek(0);
    // The animator stays off until the turret is back; the routine's last line turns it on again.
    idling->SetEnabled(false);
    while (Hedef && TurnTowards(HeadingTo(Hedef->position()))) co_await NextFrame();
    // The enemy can be removed while the turret turns. The handle is then empty, no bolt flies,
    // and the turret still returns.
    if (Hedef) Fire(*Hedef);
    while (TurnTowards(object().rotation())) co_await NextFrame();
    idling->SetEnabled(true);
}

Quat FriendTowerManager::HeadingTo(Vec3 point) const {
    const Vec3 way = (point - turret.position()) * Vec3{1, 0, 1};
    // A point straight above or below gives no level direction, so the turret keeps its heading
    // and counts as aimed.
    return way == Vec3{} ? turret.rotation() : LookRotation(way);
}

bool FriendTowerManager::TurnTowards(Quat heading) {
    if (Angle(turret.rotation(), heading) <= kAimedDegrees) return false;
    // Easing alone would trail for ever behind a rider passing close by.
    const Quat eased = Slerp(turret.rotation(), heading, kTurnRate * time().delta);
    // At 90 degrees off and a frame of 0.02 seconds, the easing covers a tenth, 9 degrees, and
    // this adds up to 1.2 more.
    turret.SetRotation(RotateTowards(eased, heading, kChaseDegreesPerSecond * time().delta));
    return true;
}

void FriendTowerManager::Fire(EnemySwordsmanManager& target) {
    const Vec3 muzzle = turret.Get<ModelView>()->SocketPosition("muzzle");
    FriendOkManager::ShootBallistaBolt(gm, muzzle, target, gm.siege->ballistaDamage);
    gm.sounds->Play("ballista_shot");
}

}  // namespace hm

/*
 * Each frame Update looks for a target or keeps the one it has, then runs to it or plays the
 * attack animation. Damage is dealt apart from that, by the animation events bound in Awake:
 * HasarVer strikes and AtisYap shoots. Both halves share Hedef and targetsGate_: a defender in
 * Hedef comes first, then the gate, and with neither the unit stands idle. When HasarAl in the
 * base class brings it down, LeaveList and then OnDeath run, and the latter pays the rewards.
 */
#include "battle/units/enemy_swordsman_manager.h"

#include "battle/battle_state.h"
#include "battle/projectiles/enemy_projectiles.h"
#include "battle/units/combat.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "battle/units/kill_rewards.h"
#include "castle/gate.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "presentation/kit/theme.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

/// A defender who comes this close draws an enemy away from the gate.
constexpr float kDistractionDistance = 3;
constexpr float kShootingRangeAtGate = 25;
constexpr float kShootingRangeAtUnit = 15;
constexpr float kCorpseSeconds = 3;
constexpr Vec3 kChilled{0.62f, 0.82f, 1.25f};

}  // namespace

void EnemySwordsmanManager::Awake() {
    FieldUnit::Awake();
    Fighter().OnEvent("MeleeAttackEvent", [this] { HasarVer(); });
    Fighter().OnEvent("RangedAttackEvent", [this] { AtisYap(); });
    Fighter().OnEvent("MageAttackEvent", [this] { AtisYap(); });
    // BulHedef returns at once for a monster, so its goal and its reach have to be set here; a
    // soldier gets both from BulHedef.
    if (!monsterMi()) return;
    targetsGate_ = true;
    saldiriMesafesi = base().range;
    gm.sounds->Play("monster_roar");
}

void EnemySwordsmanManager::Update() {
    if (IsDead()) return;
    if (!Hedef) {
        // This runs on the way to the gate too, so that a defender nearby can draw the soldier
        // off. A target found here is engaged from the next frame on.
        BulHedef();
        if (targetsGate_) {
            Engage(GatePosition(gm), kShootingRangeAtGate);
        } else if (!Hedef) {
            StandIdle();
        }
    } else if (Hedef->IsDead()) {
        Hedef = nullptr;
    } else {
        Engage(Hedef->position(), kShootingRangeAtUnit);
    }
}

void EnemySwordsmanManager::BulHedef() {
    if (monsterMi()) return;
    float best = targetsGate_ ? kDistractionDistance : kFarthestTarget;
    for (const auto* defenders : {&gm.battle->FriendlyCharacterList, &gm.battle->meleeHeroes}) {
        for (const auto& defender : *defenders) {
            if (!defender || defender->IsDead()) continue;
            // Javelinmen do not draw a soldier away from the gate, however near they stand.
            if (targetsGate_ && defender->unitTipi == UnitType::Javelinman) continue;
            const float distance = glm::distance(position(), defender->position());
            if (distance >= best) continue;
            Hedef = defender;
            best = distance;
        }
    }
    // Once it goes for the gate, only a defender found here turns it away; the gate's fall is
    // noticed in HasarVer.
    targetsGate_ = !Hedef && (targetsGate_ || gm.gate->KapiCani > 0);
    saldiriMesafesi = Hedef ? AttackDistanceTo(*Hedef) : HasarAlmaMesafesi;
}

void EnemySwordsmanManager::Engage(Vec3 point, float shootingRange) {
    // Only a javelinman uses the shooting range. The others close in to saldiriMesafesi, which for
    // a monster is the range of its template.
    const float reach = unitTipi == UnitType::Javelinman ? shootingRange : saldiriMesafesi;
    glm::distance(position(), point) > reach ? RunTo(point) : AttackTowards(point);
}

const char* EnemySwordsmanManager::NextAttack() const {
    return CavalrymanAnim ? "Attack_1" : FieldUnit::NextAttack();
}

bool EnemySwordsmanManager::CanStrike() const {
    // An attack animation can reach its event after its target is gone or its owner has died, so
    // both event handlers ask this first.
    return !IsDead() && (Hedef || targetsGate_);
}

void EnemySwordsmanManager::HasarVer() {
    if (!CanStrike()) return;
    PlayHitSound(gm.battle->EnemyCharacterList.size());
    if (targetsGate_) {
        StrikeGate(gm, karakterHasari, GateImpactPoint(gm, position()));
        // With the gate at 0 the flag drops, and the next search reaches as far as kFarthestTarget
        // instead of kDistractionDistance.
        targetsGate_ = gm.gate->KapiCani > 0;
        return;
    }
    SpawnEffect(scene(), "melee_hit", Hedef->ImpactPoint(position()));
    Hedef->HasarAl(karakterHasari, unitTipi);
    if (Hedef->IsDead()) Hedef = nullptr;
}

void EnemySwordsmanManager::AtisYap() {
    if (!CanStrike()) return;
    const std::size_t enemies = gm.battle->EnemyCharacterList.size();
    // ReleaseJavelin empties the hand as it answers, so it is asked only of a javelin thrower and
    // only after CanStrike.
    if (base().weapon == Weapon::Javelin && !ReleaseJavelin(enemies)) return;
    if (base().weapon == Weapon::Bow && Sounds(random(), enemies >= kCrowdForLaunchSounds)) {
        audioSource_->Play("enemy_bow_shot", 0.25f * gm.sounds->EffectsVolume());
    }
    // Hedef is null here when the shot is meant for the gate, since CanStrike let it through.
    EnemyProjectile::Launch(gm, base(), Muzzle(), Hedef.get(), karakterHasari);
}

void EnemySwordsmanManager::YavaslatMovementSpeed(int yavaslatmaSuresi) {
    // The time starts anew: a slow of 3 seconds that lands 2 seconds into another one ends 5
    // seconds after the first began.
    if (!IsDead()) RestartRoutine(movementSpeedEnum, YavaslatMovementSpeedEnum(yavaslatmaSuresi));
}

Routine EnemySwordsmanManager::YavaslatMovementSpeedEnum(int seconds) {
    SetSlowed(true);
    co_await Wait(seconds);
    SetSlowed(false);
}

void EnemySwordsmanManager::SetSlowed(bool slowed) {
    const float factor = slowed ? 0.5f : 1.0f;
    NMAgent->speed = base().speed * factor;
    Anim->SetFloat("MovementSpeed", factor);
    view_->tint = slowed ? kChilled : Vec3{1};
    // A renewed slow calls this with true twice in a row; without the stop, the first effect would
    // play on with no handle left to end it.
    if (frost_) frost_->Stop();
    frost_ = slowed ? &AttachEffect(object(), "slowed") : nullptr;
}

void EnemySwordsmanManager::LeaveList() {
    std::erase(gm.battle->EnemyCharacterList, this);
}

Color EnemySwordsmanManager::HealthBarColor() const {
    return kit::kRed;
}

void EnemySwordsmanManager::OnDeath() {
    // A stopped routine never reaches its own SetSlowed(false), so the slow is undone by hand, or
    // the corpse would keep its tint and frost.
    StopRoutine(movementSpeedEnum);
    SetSlowed(false);
    gm.sounds->Play(monsterMi() ? "monster_fall" : "soldier_fall");
    // The delay leaves the object in place for PayKillRewards, which still reads its template and
    // position.
    object().Destroy(kCorpseSeconds);
    PayKillRewards(gm, *this);
}

}  // namespace hm

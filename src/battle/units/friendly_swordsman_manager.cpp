/*
 * Runs the player's fighters in battle. Update searches for an enemy, closes in on it or sends the
 * unit back to its waiting point, while the animation events bound in Awake deal the damage
 * through HasarVer or ThrowJavelin. Hedef links the two: the search fills it, and a dead target
 * empties it. Heroes and troops share this code but stand in separate lists, and only troops
 * outside the garrison take a place in the line.
 */
#include "battle/units/friendly_swordsman_manager.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/projectiles/friend_projectiles.h"
#include "battle/units/combat.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/particles/particle_system.h"
#include "platform/platform.h"
#include "presentation/kit/meters.h"
#include "presentation/world.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kSight = 20;
constexpr float kAtWaitingPoint = 1.75f;
constexpr float kLineSpacing = 2;
constexpr float kCorpseSeconds = 2;
constexpr float kSpecialSkillFactor = 1.2f;
constexpr float kSpecialSkillSeconds = 10;

}  // namespace

FriendlySwordsmanManager::FriendlySwordsmanManager(GameManager& manager, const UnitTemplate& base)
    : FieldUnit(manager, base), baslangicHasari(base.damage), javelinmanRange(base.range) {}

void FriendlySwordsmanManager::Awake() {
    FieldUnit::Awake();
    beklemeKonumu = position();
    Fighter().OnEvent("MeleeAttackEvent", [this] { HasarVer(); });
    Fighter().OnEvent("RangedAttackEvent", [this] { ThrowJavelin(); });
}

void FriendlySwordsmanManager::Update() {
    if (!gm.battle->inBattle || IsDead()) return;
    if (!Hedef) {
        BulHedef();
        if (!Hedef) ReturnToWaitingPoint();
    } else if (Hedef->IsDead()) {
        Hedef = nullptr;
        // AttackTowards sets a trigger on every frame within reach. One left pending would start
        // another blow with no target.
        Fighter().ResetTriggers();
    } else {
        const Vec3 target = Hedef->position();
        const float reach = unitTipi == UnitType::Javelinman ? javelinmanRange : saldiriMesafesi;
        glm::distance(position(), target) > reach ? RunTo(target) : AttackTowards(target);
    }
}

void FriendlySwordsmanManager::BulHedef() {
    EnemySwordsmanManager* nearest = NearestEnemy(gm, position());
    // The nearest enemy may still be anywhere on the field; beyond 20 it is ignored and the unit
    // goes back to its place.
    if (!nearest || glm::distance(position(), nearest->position()) > kSight) return;
    Hedef = nearest;
    saldiriMesafesi = AttackDistanceTo(*nearest);
}

void FriendlySwordsmanManager::ReturnToWaitingPoint() {
    const Vec3 point = WaitingPoint();
    // Without this margin, units that crowd each other at the line might never count as arrived
    // and would keep running.
    if (glm::distance(position(), point) > kAtWaitingPoint) return RunTo(point);
    StandIdle();
    Face(position() + kRight);
}

Vec3 FriendlySwordsmanManager::WaitingPoint() const {
    if (HeroMu() || cakiliMi) return beklemeKonumu;
    const Vec3 meleeBeklemeKonumu = platform().assets.Get<WorldLayout>().At("waiting_point").position;
    const int index = GetirFriendListIndeksini();
    // Indexes 0 to 5 give steps 0, -1, 2, -2, 3 and -3, so the line grows to both sides of the
    // waiting point. Index 3 stands 4 units from it, against kForward. A unit that is not listed
    // has index -1 and gets step -1.
    const int steps = index == 0 ? 0 : (index / 2 + 1) * (index % 2 == 0 ? 1 : -1);
    return meleeBeklemeKonumu + kForward * (kLineSpacing * static_cast<float>(steps));
}

int FriendlySwordsmanManager::GetirFriendListIndeksini() const {
    int index = 0;
    for (const auto& unit : gm.battle->FriendlyCharacterList) {
        // The unit is compared before it is counted, so the result is the number of troops outside
        // the garrison ahead of it. When one of those falls, the ones behind move up a place.
        if (unit == this) return index;
        if (unit && !unit->cakiliMi) ++index;
    }
    return -1;
}

void FriendlySwordsmanManager::HasarVer() {
    if (IsDead() || !Hedef) return;
    const Vec3 point = Hedef->ImpactPoint(position());
    SpawnEffect(scene(), "melee_hit", point);
    Hedef->HasarAl(RollDamage(scene(), {karakterHasari, CritChance, CritDamage}, point), unitTipi);
    // HasarAl runs the enemy's whole death before it returns, so the handle is tested again before
    // it is used.
    if (Hedef && Hedef->IsDead()) Hedef = nullptr;
    PlayHitSound(gm.battle->FriendlyCharacterList.size());
}

void FriendlySwordsmanManager::ThrowJavelin() {
    // ReleaseJavelin comes last because it empties the hand; a throw without a target must not
    // cost the javelin.
    if (IsDead() || !Hedef || !ReleaseJavelin(gm.battle->FriendlyCharacterList.size())) return;
    FriendJavelinManager::Throw(gm, Muzzle(), *Hedef, {karakterHasari, CritChance, CritDamage});
}

void FriendlySwordsmanManager::Iyiles(float iyilesmeMiktari) {
    if (IsDead() || Can >= AzamiCan) return;
    // A unit at 90 of 100 that is healed by 25 ends at 100.
    Can = std::min(AzamiCan, Can + iyilesmeMiktari);
    SwordsmanSlider->SetValue(Can);
}

Routine FriendlySwordsmanManager::AktiflestirSwordsmanSpecialSkillEnum() {
    karakterHasari *= kSpecialSkillFactor;
    AzamiCan *= kSpecialSkillFactor;
    // Hit points and maximum grow together, so the share of health stays the same: 80 of 100
    // becomes 96 of 120. If 24 are lost meanwhile, the 72 of 120 turn back into 60 of 100.
    // Division cannot bring a living unit to 0.
    Can = std::min(Can * kSpecialSkillFactor, AzamiCan);
    const Handle<ParticleSystem> glow = AttachEffect(object(), "war_cry_glow");
    co_await Wait(kSpecialSkillSeconds);
    karakterHasari /= kSpecialSkillFactor;
    AzamiCan /= kSpecialSkillFactor;
    Can /= kSpecialSkillFactor;
    if (glow) glow->Stop();
}

void FriendlySwordsmanManager::LeaveList() {
    // Heroes are kept apart from troops, so the right list depends on HeroMu.
    std::erase(HeroMu() ? gm.battle->meleeHeroes : gm.battle->FriendlyCharacterList, this);
}

Color FriendlySwordsmanManager::HealthBarColor() const {
    return HeroMu() ? kit::kGold : kit::kGreen;
}

void FriendlySwordsmanManager::OnDeath() {
    gm.sounds->Play("soldier_fall");
    object().Destroy(kCorpseSeconds);
}

}  // namespace hm

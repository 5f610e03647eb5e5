/*
 * Launches the defenders' arrows, ballista bolts, mage bolts and javelins, and deals their damage.
 * A static method creates the object, adds the component and dresses it; the base class then homes
 * in and calls Hit once. The damage is rolled from the stored strike on arrival, not at launch,
 * and so are the talents.
 */
#include "battle/projectiles/friend_projectiles.h"

#include "battle/units/combat.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/platform.h"
#include "state/game_manager.h"

namespace hm {
namespace {

// An arrow whose target has left the scene flies straight on for the default 1.5 seconds. If the
// target is dead but still there, the arrow vanishes at once.
constexpr Flight kArrowFlight{.hitDistance = 2.5f, .arc = 0.08f, .lost = Flight::Lost::FliesOn};
constexpr Flight kBallistaFlight{.hitDistance = 2.5f, .arc = 0.02f, .lost = Flight::Lost::FliesOn};
constexpr int kArrowSlowSeconds = 2;
constexpr float kLongestBoltFlight = 10;

}  // namespace

FriendProjectile::FriendProjectile(GameManager& manager, const Flight& flight, EnemySwordsmanManager& target,
                                   Strike blow)
    : Projectile(manager, flight, &target), strike(blow) {}

EnemySwordsmanManager& FriendProjectile::enemy() const {
    // The cast holds because the constructor takes nothing but an EnemySwordsmanManager.
    return static_cast<EnemySwordsmanManager&>(*Hedef);
}

bool FriendProjectile::TalentTriggers(Key<int> talent, int percentPerLevel) const {
    // The level is read from the saves at each roll. Level 3 at 2 percent a level passes on a roll
    // of 6 or less.
    return platform().random.Percent() <= percentPerLevel * Saves(platform().preferences).Get(talent);
}

void FriendOkManager::ShootArrow(GameManager& gm, int element, Vec3 origin, EnemySwordsmanManager& target,
                                 Strike strike) {
    // Element 2 gives the model "arrow_2", the trail "arrow_2_trail" and the hit effect
    // "arrow_2_hit", so each element needs all three assets.
    const std::string id = "arrow_" + std::to_string(element);
    auto& arrow = gm.scene().Create(id, origin).Add<FriendOkManager>(gm, kArrowFlight, target, strike);
    arrow.Dress(id, id + "_trail");
    arrow.hitEffect_ = id + "_hit";
}

void FriendOkManager::ShootBallistaBolt(GameManager& gm, Vec3 origin, EnemySwordsmanManager& target, float damage) {
    Object& object = gm.scene().Create("ballista_bolt", origin);
    auto& bolt = object.Add<FriendOkManager>(gm, kBallistaFlight, target, Strike{damage});
    bolt.Dress("ballista_bolt", "ballista_trail");
    bolt.hitEffect_ = "ballista_hit";
}

void FriendOkManager::OkHasarVer() {
    EnemySwordsmanManager& target = enemy();
    SpawnEffect(scene(), hitEffect_, ImpactPoint());
    target.HasarAl(RollDamage(scene(), strike, ImpactPoint()), UnitType::Untyped);
    // Ballista bolts share this method, so they roll for the archers' slow as well.
    if (TalentTriggers(keys::archerSlowChanceLevel, 2)) target.YavaslatMovementSpeed(kArrowSlowSeconds);
}

void MageBoltManager::Cast(GameManager& gm, const Bolt& bolt, Vec3 origin, EnemySwordsmanManager& target, Strike strike,
                           bool crowded) {
    auto& missile = gm.scene().Create(bolt.effect, origin).Add<MageBoltManager>(gm, kBoltFlight, target, strike);
    missile.bolt_ = bolt;
    missile.crowded_ = crowded;
    // A bolt still in flight after ten seconds is removed without dealing its hit.
    missile.object().Destroy(kLongestBoltFlight);
    bolt.ShowLaunch(gm, missile, Sounds(gm.platform().random, crowded));
}

void MageBoltManager::BoltHasarVer() {
    bolt_.ShowImpact(gm, ImpactPoint(), Sounds(platform().random, crowded_));
    enemy().HasarAl(RollDamage(scene(), strike, ImpactPoint()), UnitType::Untyped);
}

void FriendJavelinManager::Throw(GameManager& gm, Vec3 origin, EnemySwordsmanManager& target, Strike strike) {
    Object& object = gm.scene().Create("javelin", origin);
    object.Add<FriendJavelinManager>(gm, kJavelinFlight, target, strike).Dress("javelin", "shaft_trail");
}

void FriendJavelinManager::OkHasarVer() {
    EnemySwordsmanManager& target = enemy();
    // A monster is ruled out before the roll, so it can't be killed outright at any level.
    const bool instantKill = !target.monsterMi() && TalentTriggers(keys::javelinmanInstantKillChanceLevel, 1);
    SpawnEffect(scene(), instantKill ? "critical_hit" : "arrow_hit", ImpactPoint());
    target.HasarAl(instantKill ? target.AzamiCan : RollDamage(scene(), strike, ImpactPoint()), UnitType::Javelinman);
}

}  // namespace hm

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "battle/units/unit.h"

/// What units, missiles and skills have in common.
namespace hm {

class EnemySwordsmanManager;
class ParticleSystem;

/// Nobody picks a target from this far away.
inline constexpr float kFarthestTarget = 1000;
/// How far every skill's blast reaches.
inline constexpr float kBlastRadius = 10;
/// From this many units of a side on, half of its hit sounds and of its launch sounds are left out.
inline constexpr std::size_t kCrowdForHitSounds = 10;
inline constexpr std::size_t kCrowdForLaunchSounds = 3;

/// The hero of that index in a list of heroes; null when it is not there.
template <class Kind>
Kind* FindHero(const std::vector<Handle<Kind>>& heroes, int heroIndex) {
    for (const Handle<Kind>& hero : heroes) {
        if (hero && hero->heroIndex == heroIndex) return hero.get();
    }
    return nullptr;
}

/// The living enemy nearest to the point, the earliest in the list on a tie; null when there is none.
EnemySwordsmanManager* NearestEnemy(const GameManager& gm, Vec3 point);
/// Deals untyped damage once to each enemy closer than `radius`, and slows the survivors if asked to.
void DamageArea(const GameManager& gm, Vec3 centre, float radius, float damage, int slowSeconds = 0);
/// Rolls for a critical hit, which shows as a burst at `point`, and returns the damage.
float RollDamage(Scene& scene, const Strike& strike, Vec3 point);

/// The foot of the gate.
Vec3 GatePosition(const GameManager& gm);
/// The point of the gate's leaves that is struck by something coming from `from`.
Vec3 GateImpactPoint(const GameManager& gm, Vec3 from);
void StrikeGate(const GameManager& gm, float damage, Vec3 point);

/// Always true for a sound of the few; in a crowd, half of the time.
bool Sounds(Random& random, bool crowded);
/// Plays an effect that moves with `owner`, and removes it when it is over or has been stopped.
ParticleSystem& AttachEffect(Object& owner, const std::string& effectId, Vec3 localPosition = {});

}  // namespace hm

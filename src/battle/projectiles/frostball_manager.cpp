/*
 * Casts a homing ball that bursts into area damage with a slow. Cast launches it with a trail and
 * no model; the base class flies it and calls Hit, which bursts it.
 */
#include "battle/projectiles/frostball_manager.h"

#include "battle/units/combat.h"
#include "platform/particles/particle_system.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr Flight kFrostballFlight{.speed = 20,
                                  .hitDistance = 2.5f,
                                  .centreHeight = 1.5f,
                                  .aimHeight = 1.5f,
                                  .arc = 0.06f,
                                  .hitsTheDead = true,
                                  .lost = Flight::Lost::FliesOn,
                                  .lostSeconds = 2};
constexpr float kLongestFlight = 5;
constexpr int kSlowSeconds = 3;

}  // namespace

void FrostballManager::Cast(GameManager& gm, Vec3 origin, FieldUnit& target) {
    Object& ball = gm.scene().Create("frostball", origin);
    ball.Add<FrostballManager>(gm, kFrostballFlight, &target).Dress({}, "skill_frostball");
    // Limits the whole flight: at speed 20 the ball covers about 100 units, then goes without
    // bursting.
    ball.Destroy(kLongestFlight);
    gm.sounds->Play("skill_frostball", 0.25f);
}

void FrostballManager::PatlaFrostBall() {
    // The burst is centred on the ball's course, up to 2.5 units short of the target.
    SpawnEffect(scene(), "skill_frostball_impact", {course().x, kFrostballFlight.aimHeight, course().z});
    gm.sounds->Play("skill_frostball_impact", 0.25f);
    DamageArea(gm, course(), kBlastRadius, FrostballHasari, kSlowSeconds);
}

}  // namespace hm

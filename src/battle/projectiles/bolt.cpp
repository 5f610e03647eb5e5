/*
 * Turns an element number into the effect and sound names of a magic bolt, and plays them at
 * launch and impact.
 */
#include "battle/projectiles/bolt.h"

#include "platform/particles/particle_system.h"
#include "state/game_sounds.h"

namespace hm {

Bolt Bolt::Of(int element) {
    // The element must be from 0 to 7, as it indexes the list unchecked. Element 3 gives the
    // effect bolt_3 and the sound bolt_fire.
    constexpr const char* kNames[] = {"frost", "earth", "lightning", "fire", "arcane", "wind", "nature", "holy"};
    return {"bolt_" + std::to_string(element), std::string("bolt_") + kNames[element]};
}

void Bolt::ShowLaunch(const GameManager& gm, Projectile& missile, bool audible) const {
    // The empty first argument leaves the missile without a model, so only the glow is seen.
    missile.Dress({}, effect, size);
    const Object& place = missile.object();
    SpawnEffect(gm.scene(), effect + "_muzzle", place.position(), place.rotation()).startSize = size;
    if (audible) gm.sounds->Play(sound, 0.25f);
}

void Bolt::ShowImpact(const GameManager& gm, Vec3 point, bool audible) const {
    SpawnEffect(gm.scene(), effect + "_impact", point).startSize = size;
    if (audible) gm.sounds->Play(sound + "_impact", 0.5f);
}

}  // namespace hm

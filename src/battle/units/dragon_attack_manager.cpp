/*
 * Lets the dragon breathe fire when its attack animation reaches the event. The routine keeps the
 * flame at the mouth frame by frame until it burns out or the dragon dies.
 */
#include "battle/units/dragon_attack_manager.h"

#include "battle/units/enemy_swordsman_manager.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

/// The fire goes down at the gate from the raised head.
constexpr float kFirePitch = 62;

}  // namespace

void DragonAttackManager::Awake() {
    dragon_.Anim->OnEvent("DragonAttackEvent", [this] { DragonAttackEvent(); });
}

void DragonAttackManager::DragonAttackEvent() {
    gm.sounds->Play("dragon_fire");
    StartRoutine(SondurEjderhaAtesiniEnum());
}

Routine DragonAttackManager::SondurEjderhaAtesiniEnum() {
    const ModelView* view = object().Get<ModelView>();
    // Taken once, so the flame keeps this direction while only its position follows the mouth.
    // Multiplied on the right, the pitch turns about the dragon's own axis.
    const Quat aim = object().rotation() * Euler(kFirePitch, 0, 0);
    const Handle<ParticleSystem> fire = SpawnEffect(scene(), "dragon_fire", view->SocketPosition("mouth"), aim);
    fire->duration = dragon_.base().breathSeconds;
    while (fire && fire->IsEmitting() && !dragon_.IsDead()) {
        fire->object().SetPosition(view->SocketPosition("mouth"));
        co_await NextFrame();
    }
    // Needed when the dragon dies in mid-breath, since the effect would otherwise go on emitting.
    if (fire) fire->Stop();
}

}  // namespace hm

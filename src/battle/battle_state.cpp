/*
 * Clears units off the field through the shared handle lists, and missiles by searching the scene,
 * as they have no list here.
 */
#include "battle/battle_state.h"

#include <utility>

#include "battle/projectiles/enemy_projectiles.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "platform/scene/scene.h"

namespace hm {
namespace {

template <class Kind>
void DestroyAll(std::vector<Handle<Kind>>& units) {
    // The list is emptied first, so nothing that Destroy sets off can change the vector being
    // walked.
    for (const Handle<Kind>& unit : std::exchange(units, {})) {
        if (unit) unit->object().Destroy();
    }
}

}  // namespace

void BattleState::OrtadanKaldirAskerler() {
    DestroyAll(FriendlyCharacterList);
    DestroyAll(meleeHeroes);
}

void BattleState::OrtadanKaldirDusmanlar() {
    DestroyAll(EnemyCharacterList);
    // Walks a copy, as Destroy may change the root's children.
    for (Object* object : std::vector(scene().root().children())) {
        if (object->Get<EnemyProjectile>()) object->Destroy();
    }
}

}  // namespace hm

/*
 * Holds a wall shooter to one target at a time, and turns it back to its starting rotation when no
 * enemy is left.
 */
#include "battle/units/wall_shooter.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "battle/units/combat.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "troops/element_table.h"

namespace hm {

void WallShooter::Start() {
    baslangicRotasyonu = object().rotation();
}

void WallShooter::Update() {
    if (!Hedef || Hedef->IsDead()) {
        Hedef = NearestEnemy(gm, position());
        // The first shot at a new target waits for the next update, which checks the range.
        if (Hedef) return;
        Rest();
        object().SetRotation(baslangicRotasyonu);
    } else if (glm::distance(position(), Hedef->position()) <= Range()) {
        Face(Hedef->position());
        Attack();
    }
}

void WallShooter::LeaveList() {
    std::erase(gm.battle->rangedHeroes, this);
}

int WallShooter::ElementFor(int selected) const {
    if (HeroMu()) return base().element;
    // Of the earned elements, 3 selected at tier 1 fires 1.
    return selected >= ElementSet::kFirstForSale ? selected : std::min(selected, base().tier);
}

}  // namespace hm

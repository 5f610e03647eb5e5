/*
 * Gives a fighter its model and animator in Awake, which must have run before SetAttackSpeed or
 * Muzzle, as these use the pointers it fills without a check.
 */
#include "battle/units/unit.h"

#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "state/game_manager.h"

namespace hm {

Unit::Unit(GameManager& manager, const UnitTemplate& base)
    : heroIndex(base.heroIndex),
      CritChance(base.critChance),
      CritDamage(base.critDamage),
      gm(manager),
      saves(manager.platform().preferences),
      base_(base) {}

void Unit::Awake() {
    view_ = &object().Add<ModelView>(base_.id);
    Anim = &object().Add<Animator>();
    // Neighbours would otherwise breathe in step.
    const Vec3 place = position();
    // The fraction stays from 0 up to 1 for negative places too: x 2 and z 1 give 0.97, x -1 and z
    // 0 give 0.63.
    Anim->Seek(glm::fract(place.x * 0.37f + place.z * 0.23f));
}

void Unit::SetAttackSpeed(float factor) {
    AttackSpeed = factor;
    Anim->SetFloat("AttackSpeed", factor);
}

void Unit::Dismiss() {
    LeaveList();
    object().Destroy();
}

Random& Unit::random() const {
    return platform().random;
}

void Unit::Face(Vec3 point) {
    object().LookAt({point.x, position().y, point.z});
}

Vec3 Unit::Muzzle() const {
    return view_->SocketPosition("muzzle");
}

}  // namespace hm

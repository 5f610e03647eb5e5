#pragma once

#include "battle/units/unit_templates.h"
#include "platform/scene/object.h"
#include "state/save/saves.h"

namespace hm {

class Animator;
class GameManager;
class ModelView;
class Random;

/// The damage of one blow or shot, with its chance in percent of a critical hit.
struct Strike {
    float damage = 0;
    float critChance = 0;
    float critDamage = 2;
};

/// The saved level of a hero, which is 0 while it is locked.
inline Key<int> HeroLevelKey(int heroIndex) {
    return heroIndex < kMeleeHeroCount ? keys::MeleeHeroLevel[heroIndex]
                                       : keys::RangedHeroLevel[heroIndex - kMeleeHeroCount];
}

/// Anyone who fights, on the field or on the wall. unit_factory.h makes them; whoever asked for one then sets its
/// stats, and nothing resets those afterwards.
class Unit : public Component {
public:
    Unit(GameManager& manager, const UnitTemplate& base);

    /// The stats that it was made with.
    const UnitTemplate& base() const { return base_; }
    Vec3 position() const { return object().position(); }
    bool HeroMu() const { return heroIndex >= 0; }

    /// The damage of one blow or shot, under whichever name the kind of unit keeps it.
    virtual float& Damage() = 0;
    /// Sets `AttackSpeed` and with it the pace of the attack animations.
    virtual void SetAttackSpeed(float factor);
    /// Takes it off its list and out of the scene, without a death. Not to be called while walking that list.
    void Dismiss();

    /// The hero's page in the Heroes Hall, or -1.
    const int heroIndex;
    float AttackSpeed = 1;
    float CritChance;
    float CritDamage;
    Animator* Anim = nullptr;

protected:
    void Awake() override;
    virtual void LeaveList() = 0;

    Random& random() const;
    /// Turns about the vertical only.
    void Face(Vec3 point);
    /// Where its missiles start.
    Vec3 Muzzle() const;

    GameManager& gm;
    const Saves saves;
    ModelView* view_ = nullptr;

private:
    const UnitTemplate& base_;
};

}  // namespace hm

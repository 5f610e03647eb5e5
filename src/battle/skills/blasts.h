#pragma once

#include <string>

#include "platform/scene/object.h"

namespace hm {

class GameManager;

/// What a skill leaves on the field to hurt the enemies around it. It shows its effect at once, begins its work in
/// its first frame and removes its object when that is done.
class Blast : public Component {
public:
    Blast(GameManager& manager, std::string effectId) : gm(manager), effectId_(std::move(effectId)) {}

protected:
    void Awake() override;
    /// Hurts every enemy within a blast's reach of where the object is now.
    void HurtAround(float damage) const;

    GameManager& gm;
    const std::string effectId_;
};

/// A ball of fire that falls on its place and bursts.
class FireballManager : public Blast {
public:
    static constexpr float FireballHasari = 30;

    explicit FireballManager(GameManager& manager) : Blast(manager, "skill_fireball") {}

private:
    void Start() override { StartRoutine(HasarVerEnum()); }
    Routine HasarVerEnum();
};

/// Five strikes, a second apart.
class RainFireManager : public Blast {
public:
    explicit RainFireManager(GameManager& manager) : Blast(manager, "skill_rain_of_fire") {}

private:
    void Start() override { StartRoutine(HasarVerRainFireEnum()); }
    Routine HasarVerRainFireEnum();
};

/// The impact of a catapult's stone.
class CatapultDetonate : public Blast {
public:
    explicit CatapultDetonate(GameManager& manager) : Blast(manager, "catapult_impact") {}

private:
    void Start() override { Detonate(); }
    void Detonate();
};

/// The Champion's shock wave. Its object is a child of the hero's, so it strikes wherever he has got to.
class MeleeHeroSkillManager : public Blast {
public:
    explicit MeleeHeroSkillManager(GameManager& manager) : Blast(manager, "skill_hero_blast") {}

private:
    void Awake() override;
    void Start() override { StartRoutine(HasarVerEnum()); }
    Routine HasarVerEnum();
};

}  // namespace hm

#pragma once

#include <array>
#include <functional>

#include "battle/skills/skill.h"
#include "platform/scene/object.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class GameManager;

/// The row of skill buttons, and what every cast has in common: the cooldown, the price and the refusals. Its object
/// shows only in a battle, and each time it does it lines up the skills that the player owns.
class SkillBar : public Component {
public:
    explicit SkillBar(GameManager& manager);

    /// Whether a battle runs and the player owns the skill.
    bool IsAvailable(Skill skill) const;
    /// Seconds of game time; the skill's slider is their only store.
    float CooldownLeft(Skill skill) const;
    bool IsReady(Skill skill) const { return IsAvailable(skill) && CooldownLeft(skill) <= 0; }
    float Cost(Skill skill) const;

    /// These two show the refusal when they return false.
    bool CheckMana(Skill skill) const;
    bool CheckReadyAndMana(Skill skill) const;
    /// Pays for a cast and starts its cooldown.
    void Spend(Skill skill, float cooldown);
    void Pay(Skill skill);
    void StartCooldown(Skill skill, float seconds);
    void ResetCooldowns();

    /// A further condition that the skill's cast checks, such as a hero that must stand. While it fails, the button
    /// greys.
    void SetCondition(Skill skill, std::function<bool()> condition);

    /// Lights up the button of a skill that waits for its target.
    void SetAiming(Skill skill, bool aiming);

private:
    struct Slot {
        kit::CooldownWidget* button = nullptr;
        ui::Image* glow = nullptr;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Slot BuildSlot(const SkillInfo& info);
    const Slot& SlotOf(Skill skill) const { return slots_[static_cast<std::size_t>(skill)]; }
    bool IsOwned(Skill skill) const;
    bool CanPay(Skill skill) const;

    GameManager& gm;
    const Saves saves;
    std::array<Slot, kSkillCount> slots_;
    std::array<std::function<bool()>, kSkillCount> conditions_;
};

}  // namespace hm

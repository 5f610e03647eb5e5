/*
 * Builds one button per skill, lays out the owned ones and keeps the cooldowns, prices and
 * refusals that casts share. Awake fills the slots in table order, which OnEnable, Update and the
 * lookups by enum value rely on. A cast first asks CheckReadyAndMana, does its work and then calls
 * Spend. Update counts the sliders down, and the number on the button and the readiness test read
 * the same slider.
 */
#include "battle/skills/skill_bar.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.h"
#include "battle/mana.h"
#include "platform/platform.h"
#include "presentation/floating_texts.h"
#include "presentation/kit/kit.h"

namespace hm {
namespace {

constexpr float kBarWidth = 462;
constexpr float kWidestStep = 64;
constexpr float kMargin = 8;
constexpr Color kManaText = Rgb(0xA8DEFF);

std::string RoundedUp(float value) {
    return std::to_string(TruncateToInt(std::ceil(value)));
}

}  // namespace

SkillBar::SkillBar(GameManager& manager) : gm(manager), saves(manager.platform().preferences) {}

void SkillBar::Awake() {
    std::ranges::transform(AllSkills(), slots_.begin(), [this](const SkillInfo& info) { return BuildSlot(info); });
}

SkillBar::Slot SkillBar::BuildSlot(const SkillInfo& info) {
    const Skill skill = info.skill;
    auto& button = kit::CooldownButton(object(), info.button, {}, info.icon, info.action, info.slider);
    button.cooldown->SetActive(false);
    kit::Number(*button.cooldown, "txtCooldown", kit::Fill(), [this, skill] {
        return RoundedUp(CooldownLeft(skill));
    }).Sized(19);

    kit::Icon(button, "imgMana", kit::At(kit::kBottom, -12, 1, 15, 15), "mana");
    button.label->SetPlace(kit::At(kit::kBottom, 7, 0, 26, 18));
    button.label->Colored(kManaText).SetText([this, skill] { return RoundedUp(Cost(skill)); });

    auto& glow = kit::Glow(button, "imgAiming", kit::Fill(-24, -24, -24, -24));
    // The glow is created last, so it is moved to the front of the sibling order to lie behind the
    // icon and the texts. It must not catch the pointer either, or it could take taps meant for a
    // button.
    glow.object().SetSiblingIndex(0);
    glow.blocksPointer = false;
    glow.SetActive(false);
    return {&button, &glow};
}

void SkillBar::OnEnable() {
    const auto owned = std::ranges::count_if(AllSkills(), [this](const SkillInfo& row) { return IsOwned(row.skill); });
    // Up to seven skills get the full step of 64; with ten it shrinks to 462 / 10 = 46.2. The
    // lower bound of 1 avoids a division by zero when nothing is owned.
    const float step = std::min(kWidestStep, kBarWidth / std::max(1.0f, static_cast<float>(owned)));
    const float size = 0.95f * step;
    // Centre of the leftmost button, counted back from the right edge. With four skills it is -8 -
    // 64 x 3.5 = -232, and the last one lands at -40, half a step inside the margin.
    float x = -kMargin - step * (static_cast<float>(owned) - 0.5f);
    for (const SkillInfo& info : AllSkills()) {
        kit::CooldownWidget& button = *SlotOf(info.skill).button;
        button.SetActive(IsOwned(info.skill));
        if (!IsOwned(info.skill)) continue;
        button.SetPlace(kit::At(kit::kBottomRight, x, 14 + size / 2, size, size));
        x += step;
    }
}

void SkillBar::Update() {
    for (const SkillInfo& info : AllSkills()) {
        kit::CooldownWidget& button = *SlotOf(info.skill).button;
        if (!button.shown()) continue;
        button.cooldown->SetValue(button.cooldown->value() - time().delta);
        // This also hides the slider after ResetCooldowns, which only sets the value to 0.
        button.cooldown->SetActive(button.cooldown->value() > 0);
        // In the order in which a cast asks; the cooldown shows by itself.
        const auto& condition = conditions_[static_cast<std::size_t>(info.skill)];
        // Too little mana wins over a failed condition, and a skill without a condition counts as
        // meeting it.
        button.SetReadiness(!CanPay(info.skill)         ? kit::Readiness::Unaffordable
                            : condition && !condition() ? kit::Readiness::Unavailable
                                                        : kit::Readiness::Ready);
    }
}

void SkillBar::SetCondition(Skill skill, std::function<bool()> condition) {
    conditions_[static_cast<std::size_t>(skill)] = std::move(condition);
}

bool SkillBar::IsOwned(Skill skill) const {
    return saves.Get(InfoOf(skill).owner) >= InfoOf(skill).ownedFrom;
}

bool SkillBar::IsAvailable(Skill skill) const {
    return gm.battle->running() && IsOwned(skill);
}

float SkillBar::CooldownLeft(Skill skill) const {
    return SlotOf(skill).button->cooldown->value();
}

float SkillBar::Cost(Skill skill) const {
    return SkillManaCost(skill, saves.Get(keys::reducedSkillManaCostLevel));
}

bool SkillBar::CanPay(Skill skill) const {
    return gm.mana->mana >= Cost(skill);
}

bool SkillBar::CheckMana(Skill skill) const {
    return CanPay(skill) || gm.texts->Refuse(Notice::NotEnoughMana);
}

bool SkillBar::CheckReadyAndMana(Skill skill) const {
    // A skill that is not owned, or a tap outside a running battle, is turned down without a
    // notice. After this line IsReady can fail only because of the cooldown, which is reported
    // before any lack of mana.
    if (!IsAvailable(skill)) return false;
    return IsReady(skill) ? CheckMana(skill) : gm.texts->Refuse(Notice::SkillNotReady);
}

// Checks nothing itself, so the caller must have passed CheckReadyAndMana first.
void SkillBar::Spend(Skill skill, float cooldown) {
    StartCooldown(skill, cooldown);
    Pay(skill);
}

void SkillBar::Pay(Skill skill) {
    gm.mana->HarcaMana(Cost(skill));
}

// Replaces whatever time was left; it does not add to it.
void SkillBar::StartCooldown(Skill skill, float seconds) {
    ui::Slider& slider = *SlotOf(skill).button->cooldown;
    slider.Set(seconds, seconds);
    slider.SetActive(true);
}

void SkillBar::ResetCooldowns() {
    for (const Slot& slot : slots_) slot.button->cooldown->SetValue(0);
}

void SkillBar::SetAiming(Skill skill, bool aiming) {
    SlotOf(skill).glow->SetActive(aiming);
}

}  // namespace hm

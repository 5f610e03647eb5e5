#pragma once

#include <span>

#include "state/save/saves.h"

namespace hm {

/// In the order of the skill bar, from left to right.
enum class Skill {
    Heal,
    SwordsmanSpecial,
    ArcherBuff,
    MeleeHero,
    Frostball,
    Fireball,
    RainFire,
    Catapult2,
    Catapult,
    Ballista,
    Count,
};

inline constexpr int kSkillCount = static_cast<int>(Skill::Count);

/// The heroes who bring a skill, by their page in the Heroes Hall.
inline constexpr int kBlastHero = 3;
inline constexpr int kFireballHero = 8;
inline constexpr int kFrostballHero = 9;
inline constexpr int kArcherBuffHero = 10;

struct SkillInfo {
    Skill skill;
    const char* button;
    const char* slider;
    const char* icon;
    const char* action;
    /// The skill is owned once the value of this key has reached `ownedFrom`.
    Key<int> owner;
    int ownedFrom;
};

/// One row a skill, in the order of the enum.
std::span<const SkillInfo> AllSkills();
const SkillInfo& InfoOf(Skill skill);

constexpr float SkillManaCost(Skill skill, int reducedSkillManaCostLevel) {
    const auto level = static_cast<float>(reducedSkillManaCostLevel);
    return skill == Skill::Catapult || skill == Skill::Catapult2 ? 50 - 2 * level : 30 - 1.2f * level;
}

}  // namespace hm

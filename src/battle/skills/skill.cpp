/*
 * Holds the fixed table that ties a skill to its button, slider, icon, action name and the saved
 * value that unlocks it. SkillBar walks the table to build and line up its buttons, and looks up
 * single rows to test ownership. The action names must match those under which the skill classes
 * register their methods, or a button finds no action.
 */
#include "battle/skills/skill.h"

#include "battle/units/unit.h"
#include "castle/castle_rules.h"

namespace hm {

std::span<const SkillInfo> AllSkills() {
    using enum Skill;
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    // The catapults and the ballista read the same key and differ only in the value they need.
    static const SkillInfo kSkills[kSkillCount] = {
        {Heal, "btnHealSkill", "sliderHealSkill", "skill_heal", "KullanHealSkill", keys::healSkillLevel, 1},
        {SwordsmanSpecial, "btnSwordsmanSpecialSkill", "sliderSwordsmanSpecialSkill", "skill_swordsman",
         "KullanSwordsmanSpecialSkill", keys::swordsmanSpecialAttackLevel, 1},
        {ArcherBuff, "btnArcherBuff", "sliderArcherBuffCd", "skill_archer_buff", "KullanArcherBuff",
         HeroLevelKey(kArcherBuffHero), 1},
        {MeleeHero, "btnMeleeHeroSkill", "sliderMeleeHeroSkillCd", "skill_melee_hero", "KullanMeleeHeroSkill",
         HeroLevelKey(kBlastHero), 1},
        {Frostball, "btnFrostball", "sliderFrostballCd", "skill_frostball", "KullanFrostball",
         HeroLevelKey(kFrostballHero), 1},
        {Fireball, "btnFireball", "sliderFireballCd", "skill_fireball", "KullanFireball", HeroLevelKey(kFireballHero),
         1},
        {RainFire, "btnWizardSpecialSkill", "sliderRainFireCd", "skill_rain_of_fire", "AktiflestirRainFire",
         keys::wizardSpecialSkillLevel, 1},
        {Catapult2, "btnCatapult_2", "sliderCatapultCd_2", "skill_catapult", "AktiflestirCatapultPlacement_2",
         keys::wallSeviyeIndeksi, kCatapultWallIndex[1]},
        {Catapult, "btnCatapult", "sliderCatapultCd", "skill_catapult", "AktiflestirCatapultPlacement",
         keys::wallSeviyeIndeksi, kCatapultWallIndex[0]},
        {Ballista, "btnBallista", "sliderBallistaCd", "skill_ballista", "OnClick_BallistaShoot",
         keys::wallSeviyeIndeksi, kBallistaWallIndex},
    };
    return kSkills;
}

// Uses the enum value as the row number, so a row out of enum order would give a skill another
// one's button and price of ownership. Skill::Count has no row and must not be passed.
const SkillInfo& InfoOf(Skill skill) {
    return AllSkills()[static_cast<std::size_t>(skill)];
}

}  // namespace hm

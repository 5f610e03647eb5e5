/*
 * Casts the four skills that act through friendly units, under the action names that the skill
 * table gives their buttons. A cast asks the bar for readiness and mana, applies its effect, and
 * spends last, so a refused one costs nothing. The bar belongs to AreaSkills and is fetched
 * through the game manager at each use.
 */
#include "battle/skills/support_skills.h"

#include "battle/battle_state.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/blasts.h"
#include "battle/skills/skill_bar.h"
#include "battle/units/archer_manager.h"
#include "battle/units/combat.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/floating_texts.h"
#include "state/game_sounds.h"
#include "troops/wall_units.h"

namespace hm {
namespace {

constexpr float kBuffCooldown = 30;
constexpr float kHealCooldown = 10;
constexpr float kHealedShare = 0.25f;
constexpr float kBlastCooldown = 10;
constexpr float kBlastSoundDelay = 0.6f;

}  // namespace

void SupportSkills::Build() {
    actions().Register("KullanArcherBuff", this, &SupportSkills::KullanArcherBuff);
    actions().Register("KullanMeleeHeroSkill", this, &SupportSkills::KullanMeleeHeroSkill);
    actions().Register("KullanHealSkill", this, &SupportSkills::KullanHealSkill);
    actions().Register("KullanSwordsmanSpecialSkill", this, &SupportSkills::KullanSwordsmanSpecialSkill);
    // The bar calls this again on each update of a shown, affordable button, so it greys once the
    // hero is gone. The cast looks the hero up by the same method.
    bar().SetCondition(Skill::MeleeHero, [this] { return BlastHero() != nullptr; });
}

FriendlySwordsmanManager* SupportSkills::BlastHero() const {
    return FindHero(gm.battle->meleeHeroes, kBlastHero);
}

SkillBar& SupportSkills::bar() const {
    return gm.areaSkills->bar();
}

void SupportSkills::KullanArcherBuff() {
    if (!bar().CheckReadyAndMana(Skill::ArcherBuff)) return;
    // Entries can be empty and are skipped, here and in the unit lists below.
    for (const auto& archer : gm.wallUnits->archers) {
        if (archer) archer->StartRoutine(archer->BufflaOkcuyu());
    }
    gm.sounds->Play("skill_archer_buff");
    bar().Spend(Skill::ArcherBuff, kBuffCooldown);
}

void SupportSkills::KullanMeleeHeroSkill() {
    if (!bar().CheckReadyAndMana(Skill::MeleeHero)) return;
    FriendlySwordsmanManager* hero = BlastHero();
    // Returns before Spend, so neither mana nor cooldown is lost. The mana check came earlier, so
    // a player short of mana sees that refusal instead.
    if (!hero) return gm.texts->Show(Notice::HeroDead);
    hero->object().CreateChild("shockWave").Add<MeleeHeroSkillManager>(gm);
    // Runs on this object rather than on the hero, so the sound does not depend on him. It comes
    // about 0.1 seconds after the strike, which waits 0.5 seconds.
    StartRoutine(SesCikarMeleeHeroSkill());
    bar().Spend(Skill::MeleeHero, kBlastCooldown);
}

Routine SupportSkills::SesCikarMeleeHeroSkill() {
    co_await Wait(kBlastSoundDelay);
    gm.sounds->Play("skill_hero_blast");
}

void SupportSkills::KullanHealSkill() {
    if (!bar().CheckReadyAndMana(Skill::Heal)) return;
    for (const auto* units : {&gm.battle->FriendlyCharacterList, &gm.battle->meleeHeroes}) {
        for (const auto& unit : *units) {
            if (!unit) continue;
            // The amount follows the unit's own maximum: with an AzamiCan of 200 it is 50. Wall
            // archers are in neither list and get nothing.
            unit->Iyiles(kHealedShare * unit->AzamiCan);
            AttachEffect(unit->object(), "skill_heal", kUp);
        }
    }
    gm.sounds->Play("skill_heal");
    bar().Spend(Skill::Heal, kHealCooldown);
}

void SupportSkills::KullanSwordsmanSpecialSkill() {
    if (!bar().CheckReadyAndMana(Skill::SwordsmanSpecial)) return;
    // Unlike the healing, this goes through one list only and leaves out meleeHeroes.
    for (const auto& unit : gm.battle->FriendlyCharacterList) {
        if (unit) unit->StartRoutine(unit->AktiflestirSwordsmanSpecialSkillEnum());
    }
    AttachEffect(gm.cameraMovement->camera(), "skill_war_cry");
    gm.sounds->Play("skill_war_cry");
    bar().Spend(Skill::SwordsmanSpecial, kBuffCooldown);
}

}  // namespace hm

/*
 * Uses each skill through its button, as a player would, and reads the outcome from mana,
 * cooldowns, overlays and the health of dummies. A test raises the saves that grant the skills,
 * starts the battle and switches off the allies that come with them, so that what a dummy loses
 * comes from the skill alone. Aimed skills need a second tap on the field, at the pixel where the
 * camera shows the wanted point.
 */
#include <algorithm>

#include "battle/battlefield_fixture.h"
#include "battle/mana.h"
#include "battle/outcome.h"
#include "battle/skills/area_skills.h"
#include "battle/skills/skill_bar.h"
#include "castle/siege_upgrades.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/scene/camera.h"

namespace hm {
namespace {

class SkillsTest : public BattlefieldFixture {
protected:
    /// In the middle of the first battle angle's view.
    static constexpr Vec3 kInView{-116, 0, 2.5f};

    /// Everyone whom the skills bring is there, but does not fight.
    void StartWithEverySkill() {
        // Each save is raised to the value that grants the skill but not lowered, so a higher wall
        // level set by a test beforehand stays. This comes before the battle starts, because
        // heroes and wall units are expected in it right after.
        for (const SkillInfo& info : AllSkills()) {
            game.saves().Set(info.owner, std::max(info.ownedFrom, game.saves().Get(info.owner)));
        }
        StartBattle();
        for (const auto& hero : gm().battle->meleeHeroes) hero->SetEnabled(false);
        for (const auto& hero : gm().battle->rangedHeroes) hero->SetEnabled(false);
        gm().wallUnits->archers[0]->SetEnabled(false);
        gm().wallUnits->wizards[0]->SetEnabled(false);
    }

    SkillBar& bar() { return gm().areaSkills->bar(); }
    void Press(Skill skill) { game.Tap(InfoOf(skill).button); }
    Vec2 PixelOf(Vec3 point) { return game.scene().camera->WorldToScreenPoint(point); }
};

// Each case runs three trials: too little mana, a paid use, and a second try during the cooldown.
// The health lost at the end must match one use, so a shot from either of the refused trials would
// show.
TEST_F(SkillsTest, EachSkillCostsHurtsAndCoolsDownAsItShould) {
    game.saves().Set(keys::reducedSkillManaCostLevel, 5);
    StartWithEverySkill();
    const SiegeUpgrades& siege = *gm().siege;
    const struct {
        Skill skill;
        float cost;
        float cooldown;
        float damage;
        bool aimed = false;
    } kCases[] = {
        {Skill::Heal, 24, 10, 0},
        {Skill::SwordsmanSpecial, 24, 30, 0},
        {Skill::ArcherBuff, 24, 30, 0},
        {Skill::MeleeHero, 24, 10, 40},
        {Skill::Frostball, 24, 10, 25},
        {Skill::Fireball, 24, 10, 30},
        {Skill::RainFire, 24, 10, 250, true},
        {Skill::Catapult, 40, siege.catapultCd, siege.catapultDamage, true},
        {Skill::Catapult2, 40, siege.catapultCd, siege.catapultDamage, true},
        {Skill::Ballista, 24, siege.ballistaCd, 2 * siege.ballistaDamage},
    };
    const auto near = Dummy(kInView);
    const auto far = Dummy(kInView + 14.0f * kRight);
    for (const auto& [skill, cost, cooldown, damage, aimed] : kCases) {
        SCOPED_TRACE(InfoOf(skill).button);
        // Refills the dummy, so damage from the case before does not count in this one.
        near->SetMaxHealth(1000);
        // Two below the cost rather than just under it, because mana flows back while the taps are
        // carried out.
        gm().mana->mana = cost - 2;
        Press(skill);
        if (aimed) game.TapAt(PixelOf(kInView));
        EXPECT_TRUE(bar().IsReady(skill));

        gm().mana->mana = 100;
        Press(skill);
        if (aimed) game.TapAt(PixelOf(kInView));
        EXPECT_NEAR(gm().mana->mana, 100 - cost, 1.1);
        // For a cooldown of 10 this waits 9.5, which leaves about half a second. Pressing again
        // must not restart the count, and 0.6 more must end it.
        game.Wait(cooldown - 0.5);
        game.Do(InfoOf(skill).action);
        EXPECT_NEAR(bar().CooldownLeft(skill), 0.45, 0.15);
        game.Wait(0.6);
        EXPECT_TRUE(bar().IsReady(skill));
        EXPECT_FALSE(game.IsShown(InfoOf(skill).slider));
        EXPECT_FLOAT_EQ(1000 - near->Can, damage);
        EXPECT_EQ(far->Can, 1000);
    }
}

// The cooldowns are set to 30 seconds and just 2 pass, so only a reset can explain that all are
// ready. It is checked both on the way home and at the next start, with the aim of the rain of
// fire left open before the defeat.
TEST_F(SkillsTest, TheWayHomeAndTheNextBattleEndEveryCooldownAndAim) {
    StartWithEverySkill();
    const auto coolAll = [this] {
        for (const SkillInfo& info : AllSkills()) bar().StartCooldown(info.skill, 30);
    };
    const auto allReady = [this] {
        return std::ranges::all_of(AllSkills(),
                                   [this](const SkillInfo& info) { return bar().CooldownLeft(info.skill) <= 0; });
    };
    Press(Skill::RainFire);
    coolAll();
    gm().outcome->HasarVerKapiya(1e9f);
    game.Wait(2);
    game.Tap("DonKoye");
    EXPECT_TRUE(allReady());
    EXPECT_FALSE(game.IsShown("RainFirePlacement"));

    coolAll();
    game.Wait(2);
    game.Do("StartNextDay");
    game.Step();
    EXPECT_TRUE(allReady());
}

// There is no enemy on the field for the three shots, and the melee hero is killed first. A
// refused skill must neither take mana nor start its cooldown.
TEST_F(SkillsTest, ASkillWithoutATargetOrItsHeroIsNotPaidFor) {
    StartWithEverySkill();
    gm().battle->meleeHeroes[0]->HasarAl(1e6f, UnitType::Untyped);
    for (const Skill skill : {Skill::Fireball, Skill::Frostball, Skill::Ballista, Skill::MeleeHero}) {
        gm().mana->mana = 100;
        Press(skill);
        EXPECT_GE(gm().mana->mana, 100) << InfoOf(skill).button;
        EXPECT_TRUE(bar().IsReady(skill));
    }
}

TEST_F(SkillsTest, OnlyOwnedSkillsShowAndWork) {
    game.saves().Set(keys::wallSeviyeIndeksi, 29);
    StartBattle();
    // The dummy gives the fireball a target, so its refusal below can only come from not being
    // owned. The action is called directly because the button is hidden.
    Dummy(kField);
    for (const SkillInfo& info : AllSkills()) {
        const bool owned = info.skill == Skill::Ballista || info.skill == Skill::Catapult;
        EXPECT_EQ(game.IsShown(info.button), owned) << info.button;
    }
    game.Do("KullanFireball");
    EXPECT_EQ(bar().CooldownLeft(Skill::Fireball), 0);
}

TEST_F(SkillsTest, ABlastThatKillsStillReachesEveryoneInRange) {
    StartWithEverySkill();
    // Two dummies with 1 health die in the blast and leave the list of enemies while it is still
    // dealing damage. The third, 2 further along, must still take its 25 and be slowed to half
    // speed.
    Dummy(kInView, 1);
    Dummy(kInView + kRight, 1);
    const auto survivor = Dummy(kInView + 2.0f * kRight);
    Press(Skill::Frostball);
    EXPECT_EQ(NextHit(*survivor), 25);
    EXPECT_EQ(gm().battle->EnemyCharacterList.size(), 1u);
    EXPECT_EQ(survivor->NMAgent->speed, survivor->base().speed / 2);
}

TEST_F(SkillsTest, OneOverlayShowsAtATimeAndOnlyAQuickTapFires) {
    StartWithEverySkill();
    Press(Skill::Catapult);
    Press(Skill::RainFire);
    EXPECT_FALSE(game.IsShown("catapultPlacement"));
    // A second press on the same button closes its overlay again.
    Press(Skill::RainFire);
    EXPECT_FALSE(game.IsShown("RainFirePlacement"));

    Press(Skill::Catapult);
    // None of the three attempts may fire: the first has no point on the field, the second is held
    // for 0.4 seconds and so is no quick tap, and the third comes with too little mana. The
    // overlay stays open for another try.
    game.Do("CatapultShoot");
    gm().platform().input.PushPress(PixelOf(kInView));
    game.Wait(0.4);
    gm().platform().input.PushRelease(PixelOf(kInView));
    game.Wait(0.1);
    gm().mana->mana = 10;
    game.TapAt(PixelOf(kInView));
    EXPECT_TRUE(bar().IsReady(Skill::Catapult));
    EXPECT_TRUE(game.IsShown("catapultPlacement"));
}

TEST_F(SkillsTest, TheHealAndTheWarCryReachTheRightUnits) {
    StartWithEverySkill();
    const auto hero = gm().battle->meleeHeroes[0];
    auto& troop = CreateFriendly(gm(), "swordsman_1", kInView);
    for (FriendlySwordsmanManager* unit : {hero.get(), &troop}) {
        unit->SetMaxHealth(100);
        unit->Can = 65;
    }
    // The heal adds 25, from 65 to 90, for both. The war cry then multiplies the troop by 1.2, to
    // 108 of 120, and passes over the hero. A loss of 48 leaves 60 of 120, and when the cry ends
    // the same share remains: 50 of 100.
    Press(Skill::Heal);
    Press(Skill::SwordsmanSpecial);
    EXPECT_FLOAT_EQ(hero->Can, 90);
    EXPECT_FLOAT_EQ(troop.Can, 108);
    EXPECT_FLOAT_EQ(troop.karakterHasari, 1.2f * troop.baslangicHasari);
    troop.HasarAl(48, UnitType::Untyped);
    game.Wait(10.1);
    EXPECT_FLOAT_EQ(troop.Can, 50);
    EXPECT_FLOAT_EQ(troop.AzamiCan, 100);
    EXPECT_FLOAT_EQ(troop.karakterHasari, troop.baslangicHasari);
}

TEST_F(SkillsTest, ArcherBuffsStackAndLeaveAnUpgradeMadeMeanwhileWhole) {
    StartWithEverySkill();
    const auto archer = gm().wallUnits->archers[0];
    Press(Skill::ArcherBuff);
    // Without the reset the second press would fall into the first one's cooldown.
    gm().areaSkills->ResetCooldowns();
    Press(Skill::ArcherBuff);
    archer->okcuHasari = 50;
    // Two buffs give 50 * 1.2 * 1.2 = 72 damage and 20 + 20 = 40 chance. The 50 was set while both
    // ran, so their end must leave it as it is instead of bringing back the earlier value.
    EXPECT_FLOAT_EQ(archer->NextStrike().damage, 72);
    EXPECT_FLOAT_EQ(archer->NextStrike().critChance, 40);
    game.Wait(10.1);
    EXPECT_EQ(archer->NextStrike().damage, 50);
    EXPECT_EQ(archer->NextStrike().critChance, 0);
}

TEST_F(SkillsTest, EveryTowerHitsAnEnemyAtItsFootOrBehindIt) {
    game.saves().Set(keys::wallSeviyeIndeksi, 230);
    StartWithEverySkill();
    for (const Vec3 place : {Vec3{-100, 0, -8}, Vec3{-132, 0, 2.5f}}) {
        // 10000 health lets the dummy outlive every hit, so the total can be read off. It is
        // dismissed before the next place, where it would otherwise be a second target.
        const auto enemy = Dummy(place, 1e4f);
        gm().areaSkills->ResetCooldowns();
        Press(Skill::Ballista);
        game.Wait(3);
        EXPECT_NEAR(1e4f - enemy->Can, 4 * gm().siege->ballistaDamage, 0.1);
        enemy->Dismiss();
    }
}

}  // namespace
}  // namespace hm

/*
 * Sets single units, missiles and dummies on the field and measures what one does to the other.
 * Most tests start with a bare wall, so that no other fighter disturbs the count, and read the
 * next loss of health with NextHit or after a set time. The last part covers the heroes' specials,
 * with the hero's own damage set to 0 so that it does not blur them.
 */
#include "battle/battlefield_fixture.h"
#include "battle/projectiles/enemy_projectiles.h"
#include "battle/projectiles/friend_projectiles.h"
#include "battle/units/hero_specials.h"
#include "battle/units/kill_rewards.h"
#include "castle/gate.h"
#include "platform/content/asset_files.h"
#include "platform/ui/slider.h"
#include "state/game_pause.h"

namespace hm {
namespace {

using UnitsTest = BattlefieldFixture;

// A model that lacks a trigger, an event or a socket would leave its unit standing there harmlessly.
TEST_F(UnitsTest, EveryKindOfUnitHurtsItsOpponent) {
    StartBattleWithBareWall();
    for (const auto& [id, base] : SharedAssets().Get<UnitTemplates>().all()) {
        SCOPED_TRACE(id);
        // Refilled for every template, because a monster's blow is measured as the loss from a
        // full gate.
        gm().gate->DuzenleKapiCani();
        if (base.monsterIndex >= 0) {
            CreateEnemy(gm(), id, {-126, 0, 2.5f});
            EXPECT_TRUE(game.WaitUntil([&] { return gm().gate->KapiCani == gm().gate->azamiCan - base.damage; }, 10));
        } else if (id.starts_with("enemy")) {
            auto& victim = CreateFriendly(gm(), "swordsman_1", kField);
            // The victim is switched off so that it does not fight back while it waits for the
            // blow.
            victim.SetEnabled(false);
            CreateEnemy(gm(), id, kField + 5.0f * kRight);
            EXPECT_NEAR(NextHit(victim), base.damage, 0.01);
        } else {
            const auto victim = Dummy(kField + 5.0f * kRight);
            Unit* unit = nullptr;
            if (base.weapon == Weapon::Bow) unit = &CreateArcher(gm(), id, kField, kNoRotation);
            if (base.weapon == Weapon::Staff) unit = &CreateMage(gm(), id, kField, kNoRotation);
            if (!unit) unit = &CreateFriendly(gm(), id, kField);
            // At least the base damage, not exactly, since some units may add to a blow.
            EXPECT_GE(NextHit(*victim), base.damage - 0.01);
            unit->Dismiss();
        }
        DismissAll(gm().battle->EnemyCharacterList);
        DismissAll(gm().battle->FriendlyCharacterList);
    }
}

// Spearmen beat riders, riders beat javelin throwers and these beat spearmen. A hit of 100 deals
// 125 in that direction and 75 in the other; swordsmen and untyped damage stay at 100 on either
// side.
TEST_F(UnitsTest, TheTriangleWorksBothWaysAndSparesTheRest) {
    using enum UnitType;
    const struct {
        const char* defender;
        UnitType attacker;
        float taken;
    } kCases[] = {
        {"enemy_1_2", Javelinman, 125}, {"enemy_1_7", Spearman, 125}, {"enemy_1_3", Cavalry, 125},
        {"enemy_1_3", Spearman, 75},    {"enemy_1_2", Cavalry, 75},   {"enemy_1_7", Javelinman, 75},
        {"enemy_1_7", Swordsman, 100},  {"enemy_1_2", Untyped, 100},  {"enemy_1_1", Cavalry, 100},
    };
    StartBattle();
    for (const auto& [defender, attacker, taken] : kCases) {
        const auto enemy = Dummy(kField, 1000, defender);
        enemy->HasarAl(100, attacker);
        EXPECT_FLOAT_EQ(enemy->Can, 1000 - taken) << defender;
    }
}

TEST_F(UnitsTest, AnEnemyKilledBeforeItsFirstFrameStaysDeadAndPaysOnce) {
    game.saves().Set(keys::oyunZorlugu, 1.5f);
    game.saves().Set(keys::goldGainRateLevel, 5);
    game.saves().Set(keys::xpGainRateLevel, 5);
    StartBattleWithBareWall();
    Dummy(kField);
    const int gold = game.saves().Get(keys::toplamAltin);

    const Handle<EnemySwordsmanManager> enemy = CreateEnemy(gm(), "enemy_1_13", kField);
    const UnitTemplate& base = enemy->base();
    enemy->HasarAl(1e6f, UnitType::Untyped);
    // The one enemy left in the list is the dummy: the dead leave it at once, though the body
    // stays for a while.
    EXPECT_EQ(gm().battle->EnemyCharacterList.size(), 1u);
    game.Wait(1);
    // Neither more damage nor a slow may affect the dead unit. A second payment would show in the
    // gold below.
    enemy->HasarAl(1e6f, UnitType::Untyped);
    enemy->YavaslatMovementSpeed(3);

    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(enemy->NMAgent->speed, base.speed);
    // 1.15 comes from the gain level and 1.25 from the difficulty of 1.5, which the experience
    // does not get. A base of 40 gives 57.5 and pays 57. The small addend keeps a product just
    // under a whole number from losing a coin.
    EXPECT_EQ(game.saves().Get(keys::toplamAltin) - gold, static_cast<int>(base.gold * 1.15 * 1.25 + 1e-4));
    EXPECT_EQ(gm().battle->kazanilanToplamAltin, game.saves().Get(keys::toplamAltin) - gold);
    EXPECT_FLOAT_EQ(game.saves().Get(keys::suankiDeneyim), 1.15f * static_cast<float>(base.experience));
    game.Wait(2.1);
    EXPECT_FALSE(enemy);
    // An amount too large for an int ends at INT_MAX instead of overflowing.
    EXPECT_EQ(KillGold(10, 0, 1e9f), INT_MAX);
}

TEST_F(UnitsTest, SentTroopsLineUpAndSeeTwentyFar) {
    StartBattleWithBareWall();
    CreateFriendly(gm(), "swordsman_1", {-130, 0, 7}).cakiliMi = true;
    for (const float offset : {0.f, -2.f, 4.f, -4.f, 6.f}) {
        const Vec3 point = CreateFriendly(gm(), "swordsman_1", {-122, 0, 2.5f + offset}).WaitingPoint();
        EXPECT_EQ(point, Vec3(-122, 0, 2.5f + offset));
    }
    // Index 0 is the unit pinned further back, so index 1 is the first of the troops sent to the
    // line.
    const auto first = gm().battle->FriendlyCharacterList[1];
    // At x -101.5 the dummy is 20.5 from the troop at -122, just out of sight. One step nearer
    // makes it 19.5, and the troop attacks. Once the dummy is gone it must walk back to its place.
    const auto enemy = Dummy({-101.5f, 0, 2.5f});
    game.Wait(1);
    EXPECT_FALSE(first->Hedef);
    enemy->object().localPosition.x -= 1;
    EXPECT_GT(NextHit(*enemy), 0);

    enemy->Dismiss();
    game.Wait(6);
    EXPECT_LE(glm::distance(first->position(), first->WaitingPoint()), 1.75f);
}

// A melee fighter draws an enemy at 2.5 but not at 4. A javelin thrower does not draw it even at
// 2.5, and the monster keeps to the gate.
TEST_F(UnitsTest, OnlyAFighterCloseByDrawsAnEnemyFromTheGateAndNobodyDrawsAMonster) {
    const struct {
        const char* enemy;
        const char* defender;
        float distance;
        bool drawn;
    } kCases[] = {
        {"enemy_1_1", "swordsman_1", 2.5f, true},  {"enemy_1_1", "melee_hero_3", 2.5f, true},
        {"enemy_1_1", "swordsman_1", 4, false},    {"enemy_1_1", "javelinman_1", 2.5f, false},
        {"monster_0", "swordsman_1", 2.5f, false},
    };
    StartBattleWithBareWall();
    for (const auto& [id, defenderId, distance, drawn] : kCases) {
        auto& enemy = CreateEnemy(gm(), id, kField);
        // The enemy gets a frame to itself first, and the defender is then placed relative to
        // where the enemy stands, so the distance is exact.
        game.Step();
        auto& defender = CreateFriendly(gm(), defenderId, enemy.position() + distance * kForward);
        game.Step();
        EXPECT_EQ(enemy.targetsGate(), !drawn) << id << " by " << defenderId << " at " << distance;
        defender.Dismiss();
        enemy.Dismiss();
    }
}

TEST_F(UnitsTest, SlowsReplaceEachOtherAndNeverCompound) {
    StartBattleWithBareWall();
    auto& enemy = CreateEnemy(gm(), "enemy_1_7", kField);
    enemy.YavaslatMovementSpeed(2);
    game.Wait(1);
    // The second slow starts while the first has a second to run. After 2.8 seconds of it the
    // speed is still half of 7.5 and not a quarter, and after 3.2 it is whole again.
    enemy.YavaslatMovementSpeed(3);
    game.Wait(2.8);
    EXPECT_EQ(enemy.NMAgent->speed, 3.75f);
    game.Wait(0.4);
    EXPECT_EQ(enemy.NMAgent->speed, 7.5f);
}

TEST_F(UnitsTest, MissilesHitFromAnyDistanceAtTheLongestFrame) {
    StartBattleWithBareWall();
    // Ten frames a second at double speed make each frame 0.2 seconds of battle, so a missile
    // covers a long stretch at once and could jump past its target.
    game.framesPerSecond = 10;
    gm().pause->SetSpeed(2);
    const auto enemy = Dummy(kField);
    for (float distance = 8; distance < 16; ++distance) {
        const Vec3 origin = kField + Vec3{-distance, 2, 0};
        enemy->SetMaxHealth(1000);
        FriendOkManager::ShootArrow(gm(), 0, origin, *enemy, {1});
        MageBoltManager::Cast(gm(), Bolt::Of(0), origin, *enemy, {5, 100, 2}, false);
        FriendJavelinManager::Throw(gm(), origin, *enemy, {100});
        game.Wait(0.5);
        // The arrow deals 1, the bolt 5 doubled to 10 and the javelin 100. The sum of 111 shows by
        // its digits which of them missed.
        EXPECT_FLOAT_EQ(enemy->Can, 1000 - 111) << distance;
    }
}

TEST_F(UnitsTest, OfTheEnemysMissilesOnlyTheJavelinMindsItsVictimsType) {
    StartBattleWithBareWall();
    auto& spearman = CreateFriendly(gm(), "spearman_1", kField);
    spearman.SetMaxHealth(1000);
    // The target is a spearman, against whom a javelin gains a quarter. The other two deal the
    // plain 100 they were launched with.
    for (const auto& [shooter, taken] : {std::pair{"enemy_1_3", 125.f}, {"enemy_1_5", 100.f}, {"enemy_1_8", 100.f}}) {
        const UnitTemplate& base = SharedAssets().Get<UnitTemplates>().At(shooter);
        EnemyProjectile::Launch(gm(), base, kField + 10.0f * kRight, &spearman, 100);
        EXPECT_FLOAT_EQ(NextHit(spearman), taken) << shooter;
    }
}

TEST_F(UnitsTest, MissilesThatLoseTheirTargetLeaveNothingBehind) {
    StartBattleWithBareWall();
    // Gives the start of the battle time to settle, so that the count taken next is a steady one.
    // The dummy is made after it and must be gone again at the end.
    game.Wait(3);
    const std::size_t objects = game.scene().objectCount();
    const auto enemy = Dummy(kField);
    const Vec3 origin = kField - 30.0f * kRight;
    FriendOkManager::ShootArrow(gm(), 0, origin, *enemy, {1});
    MageBoltManager::Cast(gm(), Bolt::Special(), origin, *enemy, {1}, false);
    FriendJavelinManager::Throw(gm(), origin, *enemy, {1});
    // The missiles are launched from 30 away and are still flying when their target disappears.
    game.Wait(0.2);
    enemy->Dismiss();
    game.Wait(5);
    EXPECT_EQ(game.scene().objectCount(), objects);
}

TEST_F(UnitsTest, AWallArcherShootsNoEarnedElementAboveItsTier) {
    StartBattleWithBareWall();
    CreateArcher(gm(), TierId("archer", 1), kField - 25.0f * kRight, kNoRotation);
    const auto enemy = Dummy(kField);
    // For this archer of tier 1, arrow 3 is too high and falls back to 1, while 5 is shot as
    // selected.
    for (const auto& [selected, shot] : {std::pair{0, "arrow_0"}, {3, "arrow_1"}, {5, "arrow_5"}}) {
        game.saves().Set(keys::etkinArcherArrowIndeksi, selected);
        EXPECT_TRUE(game.WaitUntil([&] { return game.TryFind(shot) != nullptr; }, 2)) << selected;
    }
}

/// The heroes are of a level at which every roll succeeds.
class HeroSpecialsTest : public BattlefieldFixture {
protected:
    // The cast is to a reference, so asking for the wrong kind of hero throws instead of giving
    // null. The level is saved once the battle is running, just before this one hero is made.
    template <class Kind = FriendlySwordsmanManager>
    Kind& Place(int heroIndex) {
        StartBattleWithBareWall();
        game.saves().Set(HeroLevelKey(heroIndex), 42);
        Unit& hero = CreateHero(gm(), heroIndex, kField, kNoRotation);
        hero.Damage() = 0;
        return dynamic_cast<Kind&>(hero);
    }
};

// The chance grows by 2 per level, from 19 at level 1 to 99 at 41. Level 42 would give 101 and is
// capped at 100, which is why the heroes here have it. INT_MAX checks that the sum does not
// overflow, as that would not compile in a constant.
static_assert(SpecialChance(1) == 19 && SpecialChance(41) == 99 && SpecialChance(INT_MAX) == 100);

TEST_F(HeroSpecialsTest, TheDarkKnightHealsAsHeStrikes) {
    auto& hero = Place(0);
    hero.Can = 100;
    Dummy(kField + 2.0f * kRight);
    ASSERT_TRUE(game.WaitUntil([&] { return hero.Can > 100; }, 3));
    EXPECT_EQ(hero.Can, 140);
}

TEST_F(HeroSpecialsTest, ThePaladinHasOneAuraAtATime) {
    Place(1);
    const auto near = Dummy(kField + 2.0f * kRight);
    const auto far = Dummy(kField + 5.5f * kForward);
    // The aura hits for 40. By the second check five hits have taken 200; a second aura running
    // beside the first would have taken more. The dummy at 5.5 is out of reach.
    EXPECT_EQ(NextHit(*near), 40);
    game.Wait(4.7);
    EXPECT_EQ(near->Can, 800);
    EXPECT_EQ(far->Can, 1000);
}

TEST_F(HeroSpecialsTest, TheBerserkerAddsABlow) {
    Place(5);
    EXPECT_EQ(NextHit(*Dummy(kField + 2.0f * kRight)), 40);
}

TEST_F(HeroSpecialsTest, TheWarlockKeepsOneMinionForTenSeconds) {
    Place<MageManager>(11);
    Dummy(kField + 5.0f * kRight);
    // A reference to the live list, so it shows the minion arriving without being fetched again.
    const auto& troops = gm().battle->FriendlyCharacterList;
    ASSERT_TRUE(game.WaitUntil([&] { return !troops.empty(); }, 8));
    const auto minion = troops.front();
    // Both values follow the hero's level of 42: 5 * 42 + 19 is 229 damage, and 25 * 42 + 200 is
    // 1250 health.
    EXPECT_EQ(minion->karakterHasari, 5 * 42 + 19);
    EXPECT_EQ(minion->SwordsmanSlider->maxValue, 25 * 42 + 200);
    game.Wait(9.8);
    EXPECT_EQ(troops.size(), 1u);
    EXPECT_FALSE(minion->IsDead());
    game.Wait(0.4);
    EXPECT_TRUE(minion->IsDead());
}

TEST_F(HeroSpecialsTest, TheWarlockCallsNoMinionOnceTheBattleIsDecided) {
    Place<MageManager>(11);
    Dummy(kField + 5.0f * kRight);
    gm().battle->decided = true;
    // The same 8 seconds within which the test above must see a minion.
    game.Wait(8);
    EXPECT_TRUE(gm().battle->FriendlyCharacterList.empty());
}

}  // namespace
}  // namespace hm

/*
 * Plays battles to their end through the game's own actions and checks what they leave behind. The
 * fixture writes troop and hero levels into the saves and then sends troops in turn until the
 * battle no longer runs. On top of it, the tests compare two runs of one seed, outcomes across
 * frame rates and speeds, and object counts after many battles, while the last one fires drawn
 * actions and checks the limits after each step. The fixed battles need their difficulty in the
 * saves before the action that starts them.
 */
#include <random>
#include <tuple>
#include <utility>

#include "battle/battle_rules.h"
#include "battle/deployment.h"
#include "battle/flow_fixture.h"
#include "battle/mana.h"
#include "troops/troop.h"

// Battles that the units fight out by themselves.
namespace hm {
namespace {

class WholeBattles : public FlowFixture {
protected:
    WholeBattles() { game.saves().Set(keys::x3HizAcikMi, true); }

    /// Some of every kind of defender.
    void RaiseArmy(int level) {
        for (const TroopInfo& troop : kTroops) game.saves().Set(troop.level, level);
        // Heroes get level 1 whatever `level` is; only the troops follow it.
        for (int hero = 0; hero < 6; ++hero) {
            game.saves().Set(keys::MeleeHeroLevel[hero], 1);
            game.saves().Set(keys::RangedHeroLevel[hero], 1);
        }
    }

    /// Sends a troop every so often. Returns the game time that it took to decide the battle.
    double FightOut() {
        // Read from the scene's clock at the call, so the result counts from here and not from the
        // start of the battle.
        const double start = game.scene().time().now;
        for (int round = 0; gm().battle->running(); ++round) {
            // Rounds 0 to 59 each send a troop. The next one throws, so that a battle without an
            // end fails the test and does not hang it.
            if (round == 60) throw DriverError("the battle does not end");
            game.Do("Spawn" + std::string(InfoOf(kMeleeTroops[round % kMeleeTroops.size()]).name));
            // Running out of time is normal here and only means that the next troop is due, hence
            // the ignored result. The limit shrinks with the speed, 5 at scale 1 and 2.5 at scale
            // 2, to keep the troops equally far apart in game time.
            std::ignore = game.WaitUntil([this] { return !gm().battle->running(); }, 5 / game.scene().time().scale);
        }
        return game.scene().time().now - start;
    }
};

TEST_F(WholeBattles, OneSeedGivesOneResult) {
    const auto play = [this](int seed) {
        // Day and difficulty are written on each call, so that a play does not start from what the
        // one before it left in the saves.
        game.saves().Set(keys::dayNo, 1);
        game.saves().Set(keys::oyunZorlugu, 1);
        // Seeded before the scene opens, so that whatever is drawn while opening follows the seed
        // too.
        game.random = Random(seed);
        Open();
        game.Do("StartNextDay");
        const double seconds = FightOut();
        const BattleState& battle = *gm().battle;
        // The tuple holds copies and outlives `Quit`, while `battle` refers into the running game.
        // It has to be filled first.
        const std::tuple result{seconds, gm().gate->KapiCani, battle.kazanilanToplamAltin, battle.kazanilanToplamIsci};
        game.Quit();
        return result;
    };
    // The results must be equal to the last bit, the seconds included. Seed 8 must differ, or the
    // test would also pass if the seed had no effect.
    const auto first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

TEST_F(WholeBattles, EndTheSameWayAtAnyFrameRateAndSpeed) {
    RaiseArmy(12);
    Open();
    for (const int framesPerSecond : {20, 35, 120}) {
        game.framesPerSecond = framesPerSecond;
        for (const char* speed : {"SetGameSpeed_x1", "SetGameSpeed_x1_5", "SetGameSpeed_x2"}) {
            // The same army wins at 2 and loses at 200. With three frame rates and three speeds
            // that makes 18 battles in one session.
            for (const auto& [difficulty, result] : {std::pair{2.f, "pnlVictory"}, {200.f, "pnlDefeat"}}) {
                SCOPED_TRACE(testing::Message() << framesPerSecond << " frames, " << speed << ", " << result);
                game.saves().Set(keys::oyunZorlugu, difficulty);
                game.Do("StartNextDay");
                // Chosen anew for each battle, because the scale has to be back at 1 once one is
                // decided, as checked below.
                game.Do(speed);
                FightOut();
                EXPECT_TRUE(game.IsShown(result));
                EXPECT_TRUE(enemies().empty());
                EXPECT_EQ(game.scene().time().scale, 1);
                game.Do("DonKoye");
            }
        }
    }
}

TEST_F(WholeBattles, TwoHundredInARowLeaveNothingBehind) {
    constexpr int kRoundsOfFour = 50;
    RaiseArmy(12);
    // A full inventory and a level past every offer keep what is won from adding widgets.
    FillInventory();
    game.saves().Set(keys::level, 1000);
    Open();
    game.framesPerSecond = 20;
    const auto settledCount = [this] {
        // Whatever is still fading or running out gets ten seconds to go before the count.
        game.Wait(10);
        return std::pair{game.scene().objectCount(), game.scene().routineCount()};
    };
    const auto begin = [this](const char* start, float difficulty) {
        game.saves().Set(keys::oyunZorlugu, difficulty);
        game.Do(start);
        // The second call answers the warning about the inventory.
        game.Do(start);
        game.Do("SetGameSpeed_x2");
    };

    std::pair<std::size_t, std::size_t> afterFirstRound;
    for (int round = 0; round < kRoundsOfFour; ++round) {
        begin("StartNextDay", 1);
        FightOut();
        game.Do("DonKoye");

        begin("StartNextDay", 500);
        FightOut();
        game.Do("DonKoye");

        // It is left at a different moment each time, with missiles in the air.
        begin("StartEndlessMode", 1);
        // From 0 s in the first round to 9.8 s in the last.
        game.Wait(0.2 * round);
        game.Do("LeaveBattle");
        game.Do("DonKoye");

        StartHunt(round % kMonsterCount);
        FightOut();
        game.Do("DonKoye");
        // The count to compare with is taken after a full round, so that things made once on first
        // use belong to it and only later growth fails.
        if (round == 0) afterFirstRound = settledCount();
    }
    // One win a round: the lost day, the endless battle that was left and the hunt must not add to
    // it.
    EXPECT_EQ(Stored(keys::dayKazanmaSayisi), kRoundsOfFour);
    EXPECT_EQ(settledCount(), afterFirstRound);
}

TEST_F(WholeBattles, ActionsInAnyOrderLeaveTheBattleSound) {
    RaiseArmy(30);
    for (Key<int> skill : {keys::healSkillLevel, keys::swordsmanSpecialAttackLevel, keys::wizardSpecialSkillLevel})
        game.saves().Set(skill, 1);
    game.saves().Set(keys::wallSeviyeIndeksi, 200);
    game.saves().Set(keys::toplamGem, 1000);
    Open();
    const std::vector<Action> actions = {
        "StartNextDay",
        "StartEndlessMode",
        {"OpenMonsterDetails", 3},
        "StartMonsterHunt",
        "SpawnSwordsman",
        "SpawnSpearman",
        "SpawnJavelinman",
        "SpawnCavalry",
        "KullanCanIksiri",
        "KullanManaIksiri",
        "KullanHealSkill",
        "KullanSwordsmanSpecialSkill",
        "KullanArcherBuff",
        "KullanMeleeHeroSkill",
        "KullanFrostball",
        "KullanFireball",
        "AktiflestirRainFire",
        "AktiflestirCatapultPlacement",
        "AktiflestirCatapultPlacement_2",
        "OnClick_BallistaShoot",
        "SetGameSpeed_x1",
        "SetGameSpeed_x1_5",
        "SetGameSpeed_x2",
        "SatinAlx3Hiz",
        "Vazgecx3HizUnlockPaneli",
        "Pause",
        "Unpause",
    };
    std::mt19937 pick(5);
    // Gives 0 to `outOf` - 1. The standard fixes the numbers of `mt19937` but not those of its
    // distributions, so the plain remainder keeps the storm the same with each library.
    const auto chance = [&pick](int outOf) { return static_cast<int>(pick() % static_cast<unsigned>(outOf)); };
    const BattleState& battle = *gm().battle;
    int won = 0, lost = 0;
    bool wasDecided = false;
    for (int step = 0; step < 3000; ++step) {
        std::string done = "a wait";
        // Of 100 rolls, 2 leave, 2 change the difficulty, 10 tap, 26 wait up to 3.9 s and the
        // other 60 take an action from the list.
        const int roll = chance(100);
        if (roll < 2) {
            done = chance(2) ? "LeaveBattle" : "DonKoye";
            game.Do(done);
        } else if (roll < 4) {
            // Some battles are lost.
            game.saves().Set(keys::oyunZorlugu, chance(2) ? 1.f : 60.f);
        } else if (roll < 14) {
            done = "a tap on the field";
            game.TapAt({static_cast<float>(500 + chance(600)), static_cast<float>(250 + chance(250))});
        } else if (roll < 40) {
            game.Wait(0.1 * chance(40));
        } else {
            const Action& action = actions[chance(static_cast<int>(actions.size()))];
            done = action.name;
            game.Do(action);
        }

        SCOPED_TRACE(testing::Message() << "step " << step << ", after " << done);
        ASSERT_GE(gm().gate->KapiCani, 0);
        ASSERT_LE(gm().gate->KapiCani, gm().gate->azamiCan);
        ASSERT_GE(gm().mana->mana, 0);
        ASSERT_LE(gm().mana->mana, gm().mana->azamiMana);
        // Five sent troops, and the Warlock's minion beside them.
        ASSERT_LE(gm().deployment->GetirCakiliOlmayanAskerSayisi(), 6);
        const bool victory = game.IsShown("pnlVictory");
        const bool defeat = game.IsShown("pnlDefeat") || game.IsShown("pnlEndlessModeEnd");
        // Exactly one end panel shows while the battle is decided, and none otherwise.
        ASSERT_EQ(victory + defeat, battle.decided ? 1 : 0);
        // Counts only the step on which the end first shows; a panel that stays open for twenty
        // steps is still one victory.
        won += victory && !wasDecided;
        lost += defeat && !wasDecided;
        wasDecided = battle.decided;
        ASSERT_TRUE(!battle.decided || game.scene().time().scale == 1);
        ASSERT_TRUE(battle.inBattle || enemies().empty());
    }
    // The storm has to have reached both ends of a battle.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace
}  // namespace hm

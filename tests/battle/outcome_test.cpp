/*
 * Plays days, endless waves and monster hunts through the game's own actions and checks how they
 * end: the panel shown, the rewards paid and the progress saved. A test writes its saves, opens
 * the game, starts a battle, forces its result by killing enemies or hurting the gate, and returns
 * home with DonKoye. Saved values carry over from one battle to the next within a test, so the
 * order of the battles matters.
 */
#include "battle/outcome.h"

#include <fmt/core.h>

#include <set>

#include "battle/battle_rules.h"
#include "battle/flow_fixture.h"
#include "battle/projectiles/enemy_projectiles.h"
#include "battle/units/unit_factory.h"
#include "battle/waves.h"
#include "economy/special_offers.h"
#include "state/player_level.h"

namespace hm {
namespace {

using OutcomeTest = FlowFixture;

// Three stars need at least 800 of the gate's 1000, two need 500. Only three stars lengthen the
// streak; fewer set it to 0. The rise in difficulty fits a rate times the share of the gate left,
// the rate being 0.05 up to a streak of 2, 0.1 at 3 and 0.125 at 4. With 799 left and a streak of
// 3 that is 0.1 * 0.799, so 1 becomes 1.0799.
TEST_F(OutcomeTest, TheGateGradesAWonDay) {
    const struct {
        float gateLeft;
        int streak;
        int stars;
        int bonusDivisor;
        int newStreak;
        float difficulty;
    } cases[] = {
        {1000, 2, 3, 5, 3, 1.05f},       {1000, 3, 3, 5, 4, 1.1f},    {1000, 4, 3, 5, 5, 1.125f},
        {800, 0, 3, 5, 1, 1.04f},        {799, 3, 2, 10, 0, 1.0799f}, {500, 1, 2, 10, 0, 1.025f},
        {499, 1, 1, INT_MAX, 0, 1.025f},
    };
    Open();
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.gateLeft << " left, streak " << each.streak);
        // Streak and difficulty are written anew for each case, because the day won before has
        // changed both. The purse is not reset, so it is read just before the win.
        game.saves().Set(keys::ardArdaIyiKazanmaSayisi, each.streak);
        game.saves().Set(keys::oyunZorlugu, 1);
        const int purse = Stored(keys::toplamAltin);
        WinDay(each.gateLeft);
        game.Wait(1);

        const std::string text = game.Text("txtKazanilanToplamAltinVictory");
        // The label holds the gold and the bonus on two lines. stoi stops at the line break and so
        // yields the gold alone.
        const int gold = std::stoi(text);
        const int bonus = gold / each.bonusDivisor;
        EXPECT_GT(gold, 0);
        EXPECT_EQ(text, std::to_string(gold) + "\n+" + std::to_string(bonus));
        EXPECT_EQ(Stored(keys::toplamAltin), purse + gold + bonus);
        EXPECT_EQ(gm().battle->kazanilanToplamAltin, gold + bonus);
        EXPECT_EQ(game.IsShown("animatorYildiz_2"), each.stars >= 2);
        EXPECT_EQ(game.IsShown("animatorYildiz_3"), each.stars == 3);
        EXPECT_EQ(Stored(keys::ardArdaIyiKazanmaSayisi), each.newStreak);
        EXPECT_NEAR(Stored(keys::oyunZorlugu), each.difficulty, 1e-4);
        game.Do("DonKoye");
    }
    // Seven cases are seven days won, which takes the day from 1 to 8.
    EXPECT_EQ(Stored(keys::dayNo), 8);
    EXPECT_EQ(Stored(keys::dayKazanmaSayisi), 7);
}

// The tenth day adds 10 gems, 160 to 170, and the twentieth 10 more. The last win is followed by a
// restart instead of DonKoye, so its gems must already be saved when the victory is decided, not
// when the player goes home.
TEST_F(OutcomeTest, TheTenthDaysGemsArePaidOnceAndSurviveAQuitOnTheVictoryPanel) {
    game.saves().Set(keys::dayNo, 9);
    Open();
    WinDay();
    EXPECT_EQ(Stored(keys::factionIndex), 1);
    game.Do("DonKoye");
    EXPECT_FALSE(game.IsShown("dayPoint_8"));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("dayPoint_8"));
    EXPECT_EQ(Stored(keys::toplamGem), 160);

    WinDay();
    EXPECT_TRUE(game.IsShown("rewardChestsParent"));
    game.Do("DonKoye");
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("dayPoint_0"));
    EXPECT_EQ(Stored(keys::toplamGem), 170);

    game.saves().Set(keys::dayNo, 20);
    WinDay();
    game.Restart();
    EXPECT_EQ(Stored(keys::toplamGem), 180);
}

TEST_F(OutcomeTest, ABattleIsDecidedOnce) {
    Open();
    // The day is won with 1 point left on the gate, so the 50 damage that follows would lose it if
    // the result were still open. The actions after it must not change the result or use up a
    // potion either.
    WinDay(1);
    gm().outcome->HasarVerKapiya(50);
    for (const char* action : {"LeaveBattle", "KullanCanIksiri", "SpawnSwordsman", "Pause"}) game.Do(action);
    game.Wait(6);
    EXPECT_TRUE(game.IsShown("pnlVictory"));
    EXPECT_FALSE(game.IsShown("pnlDefeat") || game.IsShown("pnlPause"));
    EXPECT_EQ(Stored(keys::canIksiriMiktari), 10);
    EXPECT_TRUE(enemies().empty());
    game.Do("DonKoye");

    game.Do("StartNextDay");
    // Now the other way round: the gate falls while the last enemies stand, and the wave check
    // that follows must not turn the defeat into a victory. Damage of 5000 leaves the gate at 0,
    // not below.
    WinWaves(2);
    AwaitEnemies(5);
    gm().outcome->HasarVerKapiya(5000);
    gm().waves->KontrolEtWaveKazanildiMi();
    game.Wait(6);
    EXPECT_TRUE(game.IsShown("pnlDefeat"));
    EXPECT_FALSE(game.IsShown("pnlVictory"));
    EXPECT_EQ(game.Text("txtKapiCani"), "0 / 1000");
    // The first win moved the day from 1 to 2, and the defeat leaves it there.
    EXPECT_EQ(Stored(keys::dayNo), 2);
    EXPECT_TRUE(enemies().empty());
}

TEST_F(OutcomeTest, AReturnOpensAWaitingOfferBeforeTheRatingAndGivesTheScreenBack) {
    Open();
    gm().offers->AktiflestirSpecialOffer(13);
    // A reference, so the checks below see the live flag change.
    bool& rating = gm().playerLevel->oylamaSorulsunMu;
    rating = true;
    const auto fightAndReturn = [this] {
        game.Do("StartNextDay");
        game.Do("LeaveBattle");
        game.Do("DonKoye");
    };

    // The waiting offer takes this return, and the request for a rating stays set for the next
    // one.
    fightAndReturn();
    EXPECT_TRUE(game.IsShown("pnlSpecialOffers"));
    EXPECT_TRUE(rating);
    game.Do("KapaSpecialOffersPanel");

    // This build has no page to rate the game on, so the request lapses and the screen stays.
    fightAndReturn();
    EXPECT_FALSE(rating);
    EXPECT_FALSE(game.IsShown("pnlRate") || game.IsShown("pnlSpecialOffers"));
    EXPECT_TRUE(game.IsShown("btnStartNextDay"));
}

TEST_F(OutcomeTest, NoMissileLandsInTheNextBattle) {
    Open();
    game.Do("StartNextDay");
    AwaitEnemies(1);
    // The missile is in the air when the battle is left. If it outlived that battle, its damage
    // would show on the new gate, which must still be at 1000 after three seconds.
    EnemyProjectile::Launch(gm(), enemies().front()->base(), {-110, 1, 2.5f}, nullptr, 100);
    for (const char* action : {"LeaveBattle", "DonKoye", "StartNextDay"}) game.Do(action);
    game.Wait(3);
    EXPECT_EQ(gm().gate->KapiCani, 1000);
}

TEST_F(OutcomeTest, StartsAndReturnsOutOfTurnDoNothing) {
    Open();
    // At home there is no battle to leave and none to send troops into. Monster 24 is one past the
    // last index, 23, so opening it must not make a hunt possible.
    for (const Action& action : std::vector<Action>{"DonKoye",
                                                    "StartMonsterHunt",
                                                    {"OpenMonsterDetails", 24},
                                                    "StartMonsterHunt",
                                                    "LeaveBattle",
                                                    "SpawnCavalry"}) {
        game.Do(action);
    }
    EXPECT_FALSE(gm().battle->inBattle);
    EXPECT_TRUE(gm().battle->FriendlyCharacterList.empty());

    game.Do("StartNextDay");
    // Two enemies are out, so the wave is still arriving when the other starts are tried. It must
    // go on to its five enemies, and neither mode flag may be set.
    AwaitEnemies(2);
    for (const char* action : {"StartNextDay", "StartEndlessMode", "DonKoye"}) game.Do(action);
    StartHunt(0);
    game.Wait(4);
    EXPECT_EQ(enemies().size(), 5u);
    EXPECT_TRUE(gm().battle->running());
    EXPECT_FALSE(gm().battle->isEndlessModeActive || gm().battle->isMonsterHuntActive);
}

// The stored faction index counts from 0 and the unit ids from 1, so index 2 brings enemy_3_. With
// three heroes but no troops the factor is the stored 1.5 alone; three swordsmen make it 1.5 *
// 1.11 = 1.665.
TEST_F(OutcomeTest, EnemiesGrowWithTheModeAndThePlayersArmy) {
    game.saves().Set(keys::oyunZorlugu, 1.5f);
    game.saves().Set(keys::factionIndex, 2);
    game.saves().Set(keys::endlessWaveNo, 13);
    game.saves().Set(keys::factionIndexEndless, 1);
    game.saves().Set(keys::MeleeHeroLevel[0], 1);
    game.saves().Set(keys::RangedHeroLevel[0], 1);
    game.saves().Set(keys::RangedHeroLevel[1], 1);
    Open();
    const struct {
        const char* start;
        int troops;
        const char* faction;
        float factor;
    } cases[] = {
        {"StartNextDay", 0, "enemy_3_", 1.5f},
        {"StartNextDay", 3, "enemy_3_", 1.5f * 1.11f},
        {"StartEndlessMode", 0, "enemy_2_", 1.65f},
    };
    for (const auto& each : cases) {
        game.Do(each.start);
        // The troops are placed before the enemies are awaited, since the strength expected of the
        // enemies counts them.
        for (int troop = 0; troop < each.troops; ++troop) CreateFriendly(gm(), "swordsman_1", {-125, 0, troop});
        AwaitEnemies(5);
        for (const auto& enemy : enemies()) {
            // Health takes 1.6 on top of the factor, and riders 1.25 more: a base of 100 at factor
            // 1.5 becomes 100 * 1.5 * 1.6 * 1.25 = 300. Damage takes the factor alone.
            const float mount = enemy->unitTipi == UnitType::Cavalry ? 1.25f : 1;
            EXPECT_TRUE(enemy->base().id.starts_with(each.faction)) << enemy->base().id;
            EXPECT_NEAR(enemy->AzamiCan, enemy->base().health * each.factor * 1.6f * mount, 0.01);
            EXPECT_NEAR(enemy->karakterHasari, enemy->base().damage * each.factor, 0.01);
        }
        game.Do("LeaveBattle");
        game.Do("DonKoye");
    }

    game.saves().Set(keys::MonsterNo, 3);
    game.saves().Set(keys::MonsterLevel[4], 3);
    StartHunt(4);
    const EnemySwordsmanManager& monster = *enemies().at(0);
    // A monster's health grows by the same 1.5 as its damage, without the 1.6 that other enemies
    // get.
    EXPECT_FLOAT_EQ(monster.Can, monster.base().health * 1.5f);
    EXPECT_FLOAT_EQ(monster.karakterHasari, monster.base().damage * 1.5f);
}

TEST_F(OutcomeTest, EndlessWavesRaiseTheDifficultyAndAnnounceOnlyChestsThatArePlaced) {
    game.saves().Set(keys::endlessWaveNo, 9);
    game.saves().Set(keys::chestDropRateLevel, 5);
    FillInventory();
    Open();
    game.Do("StartEndlessMode");
    gm().gate->KapiCani = 500;
    WinWaves(2);
    EXPECT_NEAR(Stored(keys::oyunZorlugu), 1.025, 1e-4);
    EXPECT_EQ(Stored(keys::endlessWaveNo), 11);
    EXPECT_EQ(Stored(keys::factionIndexEndless), 1);

    // Wins waves until the wanted notice shows, and fails if the unwanted one shows first or
    // neither comes within 100 waves. The unwanted text is looked for first, so a wave that shows
    // both counts as a failure.
    const auto winUntilNotice = [this](std::string_view wanted, std::string_view unwanted) {
        for (int wave = 0; wave < 100; ++wave) {
            WinWaves(1);
            std::string notices;
            for (const Object* child : game.Find("interfaceV").children()) {
                if (child->name == "notice") notices += game.Text(child->children().front()->name);
            }
            if (notices.find(unwanted) != std::string::npos) return false;
            if (notices.find(wanted) != std::string::npos) return true;
        }
        return false;
    };
    EXPECT_TRUE(winUntilNotice("inventory is full", "chest received"));
    // One slot is freed, so the next chest has a place to go and must be found in that very slot.
    game.saves().Set(keys::Inventory[7], kNoItem);
    EXPECT_TRUE(winUntilNotice("chest received", "inventory is full"));
    EXPECT_GE(Stored(keys::Inventory[7]), ChestId(Rarity::Common));
}

TEST_F(OutcomeTest, ALostHuntKeepsTheStreakAndTheMonstersLevel) {
    game.saves().Set(keys::ardArdaIyiKazanmaSayisi, 2);
    Open();
    StartHunt(0);
    gm().outcome->HasarVerKapiya(1000);
    EXPECT_TRUE(game.IsShown("pnlDefeat"));
    EXPECT_EQ(Stored(keys::ardArdaIyiKazanmaSayisi), 2);
    EXPECT_EQ(Stored(keys::MonsterLevel[0]), 1);
    EXPECT_EQ(Stored(keys::MonsterNo), 1);
}

// A level above 1 marks a monster as beaten. The groups are 0 to 10, 11 to 18 and 19 to 23. In the
// first, 1 is unbeaten, so only 0 and 1 open although 2 and 10 were beaten; the second is beaten
// throughout and opens whole; the third opens just its first, 19.
TEST_F(OutcomeTest, AtLoadEachGroupOpensUpToItsFirstUnbeatenMonster) {
    for (const int beaten : {0, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18}) game.saves().Set(keys::MonsterLevel[beaten], 2);
    Open();
    game.Tap("OpenMonstersPanel");
    const std::set<int> open{0, 1, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int monster = 0; monster < kMonsterCount; ++monster) {
        EXPECT_EQ(game.IsShown(fmt::format("monsterCurtain_{}", monster)), !open.contains(monster)) << monster;
    }
}

TEST_F(OutcomeTest, EveryMonsterCanBeHuntedInTurn) {
    game.saves().Set(keys::level, 1000);  // Past every level that opens an offer.
    Open();
    for (int monster = 0; monster < kMonsterCount; ++monster) {
        SCOPED_TRACE(monster);
        game.Wait(1);
        game.Tap("OpenMonstersPanel");
        // The monster after the last of a group belongs to the next group, whose first is open
        // from the start, or does not exist. Elsewhere the next one must still refuse the tap.
        const bool lastOfGroup = monster == 10 || monster == 18 || monster == 23;
        if (!lastOfGroup) {
            EXPECT_THROW(game.Tap({"OpenMonsterDetails", monster + 1}), DriverError);
        }
        game.Tap({"OpenMonsterDetails", monster});
        game.Tap("StartMonsterHunt");
        ASSERT_EQ(enemies().at(0)->base().monsterIndex, monster);
        ASSERT_TRUE(game.WaitUntil([this] { return gm().gate->KapiCani < 1000; }, 40)) << "it never struck the gate";

        const int gold = Stored(keys::toplamAltin);
        const int gems = Stored(keys::toplamGem);
        const int workers = Stored(keys::bostakiIsciSayisi);
        // The gate is made whole again after the blow, so the win earns the full fifth as bonus:
        // 100 gold would pay 120. Purse, gems and workers are read just before the kill, so the
        // differences hold its rewards alone.
        gm().gate->KapiCani = 1000;
        SlayEnemies();
        const MonsterRewards rewards = RewardsOfMonster(monster, 1);
        EXPECT_EQ(Stored(keys::toplamAltin) - gold, rewards.MonsterAltinOdulu + rewards.MonsterAltinOdulu / 5);
        EXPECT_EQ(Stored(keys::toplamGem) - gems, rewards.MonsterGemOdulu);
        EXPECT_EQ(Stored(keys::bostakiIsciSayisi) - workers, rewards.MonsterWorkerOdulu);
        EXPECT_EQ(Stored(keys::MonsterLevel[monster]), 2);
        game.Tap("DonKoye");
    }
    // 24 hunts won take the number from 1 to 25, while the day does not move.
    EXPECT_EQ(Stored(keys::MonsterNo), 25);
    EXPECT_EQ(Stored(keys::dayNo), 1);
    EXPECT_FALSE(game.IsShown("dayPoint_0"));
}

}  // namespace
}  // namespace hm

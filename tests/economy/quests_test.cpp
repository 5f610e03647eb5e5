/*
 * Plays the daily quests and the achievements in a running game and checks their counters, labels,
 * dots and payouts. Progress is reported straight to the quest objects or through the wallet, and
 * rewards are collected by tapping in the shop. Restarts between the steps make the checks depend
 * on what was saved. The cases of one test share one game, so totals are compared with a value
 * read within the same case.
 */
#include "economy/daily_quests.h"
#include "economy/quest_manager.h"
#include "economy/shop_fixture.h"
#include "state/wallet.h"

namespace hm {
namespace {

using QuestsTest = ShopFixture;

TEST_F(QuestsTest, ADailyQuestPaysAtItsGoalAndCountsNothingWhileItRests) {
    const struct {
        std::string name;
        // A pointer to member lets one loop body drive all three quests, whose report methods
        // differ only in name.
        void (DailyQuests::*report)();
        int goal;
        int gems;
    } quests[] = {{"DusmanOldurme", &DailyQuests::KontrolEtGunlukDusmanOldurmeGorevi, 100, 4},
                  {"DayKazanma", &DailyQuests::KontrolEtGunlukDayKazanmaGorevi, 10, 5},
                  {"ChestAcma", &DailyQuests::KontrolEtGunlukChestAcmaGorevi, 4, 6}};
    game.Start();
    for (const auto& quest : quests) {
        SCOPED_TRACE(quest.name);
        const std::string claim = "AlOdulGunluk" + quest.name + "GoreviIcin";
        const std::string label = "txtGunluk" + quest.name + "GorevineKalanSure";
        const std::string goal = std::to_string(quest.goal);
        const auto report = [&](int times) {
            while (times-- > 0) (gm().dailyQuests->*quest.report)();
        };
        const int before = Get(keys::toplamGem);
        report(quest.goal - 1);
        game.Do(claim);
        // The count stands at goal - 1, so these two reports run one past the goal: for
        // DayKazanma, 9 + 2 must still read 10/10. Reaching the goal alone pays nothing.
        report(2);
        EXPECT_EQ(game.Text(label), goal + "/" + goal);
        EXPECT_EQ(Get(keys::toplamGem), before);

        game.Restart();
        OpenShop("OpenShopDailyQuestsTab");
        EXPECT_EQ(game.Text(label), "Claim");
        EXPECT_TRUE(game.IsShown("txtYesilNoktaDailyQuestsTab"));
        game.Tap(claim);
        // A whole goal's worth of reports during the 24 hours of rest must not make the second tap
        // pay again.
        report(quest.goal);
        game.Tap(claim);
        EXPECT_EQ(Get(keys::toplamGem), before + quest.gems);
        EXPECT_EQ(game.Text(label), "24 Hours");
    }
    EXPECT_FALSE(game.IsShown("txtYesilNoktaDailyQuestsTab"));

    game.Restart(24.1 * 3600);
    EXPECT_TRUE(game.IsShown("txtYesilNoktaShop"));
    // The four reports made during the rest would show up here as 4/4 if they had been kept.
    EXPECT_EQ(game.Text("txtGunlukChestAcmaGorevineKalanSure"), "0/4");
}

TEST_F(QuestsTest, EachStageOfAnAchievementPaysOnce) {
    // The Day and EndlessWave lines raise their saved counter first and run the check second, so
    // that the check sees the new value.
    const auto raise = [this](Key<int> counter) { game.saves().Add(counter, 1); };
    const struct {
        std::string name;
        std::function<void()> achieve;
        int stage;
        int gold;
    } lines[] = {
        {"DusmanOldurme", [&] { gm().quests->KontrolEtDusmanDusmanOldurmeQuest(); }, 30, 100},
        {"Day", [&] { raise(keys::dayNo), gm().quests->KontrolEtDayQuest(); }, 5, 200},
        {"MonsterOldurme", [&] { gm().quests->KontrolEtMonsterOldurmeQuest(); }, 3, 200},
        {"EndlessWave", [&] { raise(keys::endlessWaveNo), gm().quests->KontrolEtEndlessWaveQuest(); }, 5, 200},
        {"WorkerDrop", [&] { gm().wallet->ArtirBostakiIsciSayisi(1); }, 5, 200},
    };
    game.Start();
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        // Ends one event short of the third stage, so exactly two stages are due. For
        // DusmanOldurme that is 3 * 30 - 1 = 89 events, which pass 30 and 60 and end at 89/90.
        const int count = 3 * line.stage - 1;
        for (int event = 0; event < count; ++event) line.achieve();
        const int before = Get(keys::toplamAltin);
        // One tap pays one stage, so the third tap finds nothing to pay. The dot outlives the
        // first claim because the second stage is still waiting.
        for (const int stagesPaid : {1, 2, 2}) {
            game.Restart();
            OpenShop("OpenShopAchievementsTab");
            game.Tap("ToplaOdul" + line.name + "Quest");
            EXPECT_EQ(Get(keys::toplamAltin), before + stagesPaid * line.gold);
            EXPECT_EQ(game.IsShown("txtKirmiziNoktaAchiTab"), stagesPaid < 2);
        }
        EXPECT_EQ(game.Text("txt" + line.name + "QuestProgress"),
                  std::to_string(count) + "/" + std::to_string(count + 1));
    }
}

TEST_F(QuestsTest, ManyWorkersAtOnceReachEveryStageTheyCover) {
    game.Start();
    gm().wallet->ArtirBostakiIsciSayisi(16);
    // A single jump to 16 covers the stages at 5, 10 and 15. The target in the text stays at 5, as
    // no stage has been claimed yet.
    EXPECT_EQ(Get(keys::workerDropQuestLeveli), 3);
    EXPECT_EQ(game.Text("txtWorkerDropQuestProgress"), "16/5");
}

}  // namespace
}  // namespace hm

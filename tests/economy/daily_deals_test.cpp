/*
 * Plays the free rewards, free chests and rewarded videos through the buttons of the running game.
 * Time passes either in the game, through Wait, or while it is closed, through Restart with a
 * number of seconds. The tests then compare the saved amounts and the texts on screen, often after
 * tapping twice to show that a reward is paid once. The last test drives Advertising alone,
 * without a game.
 */
#include <climits>

#include "economy/shop_fixture.h"
#include "platform/services/advertising.h"

namespace hm {
namespace {

constexpr double kHour = 3600;

class DailyDealsTest : public ShopFixture {
protected:
    void OpenDeals() {
        game.Tap("btnDailyDeals");
        ASSERT_TRUE(game.WaitUntil([this] { return game.IsShown("DailyDealsPanel"); }, 5));
        game.Wait(0.5);
    }
    // Waits a little longer than the clip, so that its reward has been handled on return.
    void Watch(const char* action) {
        game.Tap(action);
        game.Wait(Advertising::kClipSeconds + 0.1);
    }
};

TEST_F(DailyDealsTest, AFreeRewardPaysOnceUntilItsHoursHavePassed) {
    const struct {
        const char* action;
        bool inShop;
        Key<int> goods;
        int amount;
        int hours;
    } rewards[] = {{"AlBedavaCanIksiri", true, keys::canIksiriMiktari, 3, 12},
                   {"AlBedavaManaIksiri", true, keys::manaIksiriMiktari, 3, 12},
                   {"AlBedavaAltin", false, keys::toplamAltin, 500, 8},
                   {"AlBedavaGem", false, keys::toplamGem, 10, 8}};
    game.Start();
    for (const auto& reward : rewards) {
        SCOPED_TRACE(reward.action);
        // Taps twice, so a reward that paid a second time would show up as double the amount.
        const auto gainAfter = [&](double hours) {
            game.Restart(hours * kHour);
            reward.inShop ? OpenShop("OpenShopMiscellaneousTab") : OpenDeals();
            const int before = Get(reward.goods);
            game.Tap(reward.action);
            game.Tap(reward.action);
            return Get(reward.goods) - before;
        };
        EXPECT_EQ(gainAfter(0), reward.amount);
        // The hours add up over the restarts. For a reward of 12 hours this is 11.9 hours after
        // the claim and pays nothing, and 0.2 more make 12.1, which pays again.
        EXPECT_EQ(gainAfter(reward.hours - 0.1), 0);
        EXPECT_EQ(gainAfter(0.2), reward.amount);
    }
}

TEST_F(DailyDealsTest, AFreeChestWaitsForRoom) {
    LeaveFreeSlots(0);
    game.Start();
    OpenShop("OpenShopMiscellaneousTab");
    game.Tap("AlBedavaCommonChest");
    // A claim refused for lack of room must not start the wait.
    EXPECT_EQ(game.Text("txtBedavaCommonChesteKalanSure"), "Claim");
    EXPECT_TRUE(game.IsShown("txtKirmiziNoktaBedavaCommonChest"));

    LeaveFreeSlots(3);
    for (const char* action : {"AlBedavaCommonChest", "AlBedavaRareChest", "AlBedavaRareChest"}) game.Tap(action);
    // The second tap on the rare chest falls within its wait, so the third slot stays empty.
    EXPECT_EQ(FirstSlots(3), (std::vector{192, 193, kNoItem}));
    EXPECT_EQ(game.Text("txtBedavaCommonChesteKalanSure"), "4 Hours");
    EXPECT_EQ(game.Text("txtBedavaRareChesteKalanSure"), "12 Hours");
    game.Restart(3.6 * kHour);
    // 4 hours less 3.6 leave 0.4 hours, which are 24 minutes.
    EXPECT_EQ(game.Text("txtBedavaCommonChesteKalanSure"), "24 Minutes");
}

TEST_F(DailyDealsTest, ThreeVideosFourHoursApartEarnAVideoDeal) {
    // Close enough to the limit to show overflow, yet with room for the 15 gems of the deal: the
    // purse ends at INT_MAX - 5.
    Set(keys::toplamGem, INT_MAX - 20);
    LeaveFreeSlots(0);
    game.Start();
    for (int watched = 1; watched <= 3; ++watched) {
        OpenDeals();
        Watch("IzleVideoBedavaGemIcin");
        Watch("IzleVideoBedavaChestIcin");
        // Comes within the four hours after the last video, so it must not count. It is left out
        // in the third round, where the count is full and the same button claims the gems.
        if (watched < 3) Watch("IzleVideoBedavaGemIcin");
        EXPECT_EQ(game.Text("txtBedavaGemIcinIzlenenVideoSayisi"), std::to_string(watched) + " / 3");
        EXPECT_EQ(Get(keys::bedavaChestIcinIzlenenVideoSayisi), watched);
        game.Restart(4.1 * kHour);
    }
    // The restart of 4.1 hours has not run this down: with three videos watched, the next wait
    // starts with the claim.
    EXPECT_EQ(Get(keys::bedavaGemeKalanSureVideolu), 4);
    EXPECT_EQ(Get(keys::toplamGem), INT_MAX - 20);

    OpenDeals();
    game.Tap("IzleVideoBedavaChestIcin");
    // With no free slot the claim is refused and the three videos stay credited.
    EXPECT_EQ(Get(keys::bedavaChestIcinIzlenenVideoSayisi), 3);
    LeaveFreeSlots(2);
    // The first round claims both deals. The second finds the new waits and pays nothing.
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("IzleVideoBedavaChestIcin");
        game.Tap("IzleVideoBedavaGemIcin");
    }
    EXPECT_EQ(FirstSlots(2), (std::vector{194, kNoItem}));
    EXPECT_EQ(Get(keys::toplamGem), INT_MAX - 5);
    EXPECT_EQ(game.Text("txtBedavaGemIcinIzlenenVideoSayisi"), "0 / 3");
    EXPECT_EQ(game.Text("txtBedavaGemeKalanSureVideolu"), "4 Hours");
}

TEST_F(DailyDealsTest, TheVictoryVideoPaysTheBattlesGoldOnceMore) {
    // The high levels are there to win the battle, and the purse starts empty so that all gold
    // found afterwards was earned in it.
    Set(keys::dayKazanmaSayisi, 3);
    Set(keys::swordsmanLevel, 60);
    Set(keys::archerLevel, 60);
    Set(keys::toplamAltin, 0);
    game.Start();
    game.Tap("btnBattleMode");
    game.Wait(3);
    game.Tap("StartNextDay");
    ASSERT_TRUE(game.WaitUntil([this] { return game.IsShown("victoryBonusParent"); }, 300));
    game.Wait(3);
    const int earned = Get(keys::toplamAltin);
    ASSERT_GT(earned, 0);
    for (int request = 0; request < 2; ++request) {
        game.Do("IzleVideoVictoryBonusIcin");
        game.Wait(Advertising::kClipSeconds + 0.1);
        // The same total is expected after both requests, because the second must not pay again.
        EXPECT_EQ(Get(keys::toplamAltin), 2 * earned);
    }
}

TEST(Advertising, EachRequestIsAnsweredExactlyOnce) {
    Advertising advertising;
    std::vector<bool> answers;
    const auto note = [&answers](bool completed, std::string_view) { answers.push_back(completed); };

    advertising.ShowRewardedVideo(note);
    // One step of 600 seconds does not finish the clip, while the many steps of 0.1 seconds
    // further down do.
    advertising.Advance(600);
    EXPECT_TRUE(advertising.playing()) << "time in the background is not watching";
    advertising.ShowRewardedVideo(note);
    advertising.Close();
    advertising.Close();
    advertising.ShowRewardedVideo(note);
    for (int frame = 0; frame < 100; ++frame) advertising.Advance(0.1f);
    advertising.Close();
    // The request made during a clip and the clip closed early each answer false, and the third is
    // watched to its end. The extra calls of Close add no answers.
    EXPECT_EQ(answers, (std::vector{false, false, true}));
}

}  // namespace
}  // namespace hm

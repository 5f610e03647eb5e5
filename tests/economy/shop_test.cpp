/*
 * Buys treasures, chests, gem packs and cavalry skins in the shop and checks what is paid and what
 * is received. Purses are set to the exact price or one gem less, so that an error of one gem at
 * the limit shows. Most purchases are taps on a tab opened before, and the gem pack and skin tests
 * also restart the game to see that a purchase was saved.
 */
#include <algorithm>
#include <climits>

#include "battle/battle_state.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "economy/shop_fixture.h"

namespace hm {
namespace {

using ShopTest = ShopFixture;

TEST_F(ShopTest, EachTreasureCostsExactlyItsPrice) {
    const struct {
        const char* action;
        int price;
        Key<int> goods;
        int amount;
    } trades[] = {
        {"SatinAlAltinGemle_0", 50, keys::toplamAltin, 2000},
        {"SatinAlAltinGemle_1", 225, keys::toplamAltin, 10000},
        {"SatinAlAltinGemle_2", 400, keys::toplamAltin, 20000},
        {"SatinAlAltinGemle_3", 720, keys::toplamAltin, 40000},
        {"SatinAlAltinGemle_4", 1600, keys::toplamAltin, 100000},
        {"SatinAlAltinGemle_5", 2850, keys::toplamAltin, 200000},
        {"SatinAlCanIksiri", 80, keys::canIksiriMiktari, 20},
        {"SatinAlManaIksiri", 80, keys::manaIksiriMiktari, 20},
    };
    game.Start();
    OpenShop("OpenShopTreasuresTab");
    for (const auto& trade : trades) {
        SCOPED_TRACE(trade.action);
        const int before = Get(trade.goods);
        // One gem short must change nothing, and the exact price must leave zero. For the first
        // trade, 49 gems buy no gold, while 50 buy 2000.
        Set(keys::toplamGem, trade.price - 1);
        ScrollAndTap(trade.action);
        EXPECT_EQ(Get(trade.goods), before);
        Set(keys::toplamGem, trade.price);
        ScrollAndTap(trade.action);
        EXPECT_EQ(Get(trade.goods), before + trade.amount);
        EXPECT_EQ(Get(keys::toplamGem), 0);
    }
}

TEST_F(ShopTest, ChestsNeedBothTheGemsAndTheRoom) {
    const struct {
        const char* action;
        int price;
        std::vector<int> chests;
    } trades[] = {{"SatinAlRareChest", 50, {193}},
                  {"SatinAlEpicChest", 100, {194}},
                  {"SatinAlLegendaryChest", 150, {195}},
                  {"SatinAlChestPack", 250, {193, 194, 195}}};
    game.Start();
    OpenShop("OpenShopChestsTab");
    for (const auto& trade : trades) {
        SCOPED_TRACE(trade.action);
        const auto count = static_cast<int>(trade.chests.size());
        // Each pair lacks just one of the two conditions. The chest pack is tried with 2 free
        // slots and 250 gems, then with 3 slots and 249 gems, and both times gems and slots must
        // stay as they were.
        for (const auto& [room, gems] : {std::pair{count - 1, trade.price}, {count, trade.price - 1}}) {
            LeaveFreeSlots(room);
            Set(keys::toplamGem, gems);
            game.Tap(trade.action);
            EXPECT_EQ(Get(keys::toplamGem), gems);
            EXPECT_EQ(gm().inventory->FreeSlotCount(), room);
        }
        // The last refusal left exactly enough free slots, so only the gems need to be set. The
        // chests must land in the first slots in the order listed.
        Set(keys::toplamGem, trade.price);
        game.Tap(trade.action);
        EXPECT_EQ(FirstSlots(count), trade.chests);
        EXPECT_EQ(Get(keys::toplamGem), 0);
    }
}

TEST_F(ShopTest, AGemPackDoublesOnlyTheFirstTimeEvenAcrossARestart) {
    game.Start();
    for (const bool first : {true, false}) {
        game.Tap("btnShop");
        // The number in a pack's name is the doubled amount: pack 100 gives 100 gems the first
        // time and 50 after that. The second round runs after a restart, so the used bonus must
        // have been saved.
        for (const int pack : {100, 550, 1200, 2600, 7000, 15000}) {
            const int before = Get(keys::toplamGem);
            EXPECT_EQ(game.IsShown("imgGemBonus_" + std::to_string(pack)), first);
            game.Tap("SatinAlGem_" + std::to_string(pack));
            EXPECT_EQ(Get(keys::toplamGem) - before, first ? pack : pack / 2);
        }
        game.Restart();
    }
    // A further 7500 gems do not fit into an int here, so the total has to stop at INT_MAX and not
    // wrap round.
    Set(keys::toplamGem, INT_MAX - 1);
    game.Do("SatinAlGem_15000");
    EXPECT_EQ(Get(keys::toplamGem), INT_MAX);
}

TEST_F(ShopTest, ASkinIsPaidOnceAndDressesTheGarrison) {
    // Counts the units that wear a given model, which shows that a skin reached the garrison
    // itself and not just the saved index.
    const auto riders = [this](std::string_view model) {
        return std::ranges::count_if(gm().battle->FriendlyCharacterList,
                                     [model](const auto& unit) { return unit->base().id == model; });
    };
    Set(keys::cavalryLevel, 20);
    // The exact sum of the three prices. The purse is empty afterwards, so the later tap on skin 1
    // can work only if an owned skin is free to select.
    Set(keys::toplamGem, 250 + 400 + 650);
    game.Start();
    const auto garrison = gm().battle->FriendlyCharacterList.size();
    OpenShop("OpenShopMiscellaneousTab");
    for (const std::string number : {"1", "2", "3"}) {
        ScrollAndTap("SatinAlOzelCavalry_" + number);
        EXPECT_GT(riders("cavalry_skin_" + number), 0);
    }
    EXPECT_EQ(Get(keys::toplamGem), 0);
    // Dressing the riders must neither add units to the garrison nor lose any.
    EXPECT_EQ(gm().battle->FriendlyCharacterList.size(), garrison);

    game.Restart();
    OpenShop("OpenShopMiscellaneousTab");
    EXPECT_TRUE(game.IsShown("imgCavalrySkinSelected_3"));
    ScrollAndTap("SatinAlOzelCavalry_1");
    // Buttons count from 1 and the saved index from 0, so skin 1 is index 0. A tap on the selected
    // skin takes it off, which is saved as -1.
    EXPECT_EQ(Get(keys::aktifCavalrySkinIndeksi), 0);
    EXPECT_FALSE(game.IsShown("imgCavalrySkinSelected_3"));
    ScrollAndTap("SatinAlOzelCavalry_1");
    EXPECT_EQ(Get(keys::aktifCavalrySkinIndeksi), -1);
    EXPECT_EQ(riders("cavalry_skin_1"), 0);
}

}  // namespace
}  // namespace hm

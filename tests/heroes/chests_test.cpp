/*
 * Checks what chests contain and how they are opened from the inventory. RollChest is first tried
 * alone, without starting the game, over many random rolls. The other tests go through the
 * confirmation and the unlock screen, where actions may come twice, too early or after the chest
 * has moved. In each case the chest may pay once at most and no other slot may suffer.
 */
#include <climits>
#include <set>

#include "hall_fixture.h"
#include "heroes/loot.h"

namespace hm {
namespace {

class ChestsTest : public HallFixture {
protected:
    const int chest = ChestId(Rarity::Epic);
};

TEST_F(ChestsTest, EachRarityYieldsItsOwnItemsGoldAndGems) {
    const struct {
        Rarity rarity;
        int leastGold, mostGold;
        std::set<int> gems;
    } cases[] = {{Rarity::Common, 172, 287, {1, 2, 3}},
                 {Rarity::Rare, 230, 345, {4, 5, 6, 7}},
                 {Rarity::Epic, 345, 460, {9, 10, 11}},
                 {Rarity::Legendary, 460, 575, {12, 13, 14}}};
    Random random;
    for (const auto& expected : cases) {
        std::set<int> gems;
        // The set of gems must match exactly, so every amount has to turn up at least once; 300
        // rolls make a miss very unlikely for three or four amounts.
        for (int roll = 0; roll < 300; ++roll) {
            const ChestContents contents = RollChest(expected.rarity, items(), 2, 5, random);
            ASSERT_EQ(items().Find(contents.itemID)->rarity, expected.rarity);
            ASSERT_NE(items().Find(contents.itemID)->itemType, ItemType::Box);
            ASSERT_TRUE(contents.gold >= expected.leastGold && contents.gold <= expected.mostGold) << contents.gold;
            gems.insert(contents.gems);
        }
        EXPECT_EQ(gems, expected.gems);
    }
    // A factor of 1e9 pushes the gold beyond the range of int, and the result must stop at
    // INT_MAX.
    EXPECT_EQ(RollChest(Rarity::Common, items(), 1e9f, 0, random).gold, INT_MAX);
}

TEST_F(ChestsTest, AChestPaysOnceEvenInAFullInventoryAndBeforeItsFirstFrame) {
    // No slot is free, so the item won has to take the place of the chest in slot 5.
    FillFirstPage();
    Store(5, chest);
    game.saves().Set(keys::toplamGem, 0);
    StartAtInventory();
    game.Tap("Inventory_0_5");
    // Closes the screen right after opening it, with no Step in between. The chest must have paid
    // by then all the same.
    for (const char* action : {"AcChestAcmaEkrani", "KapaChestAcmaEkrani"}) game.Do(action);
    const int won = Stored(5);
    EXPECT_EQ(items().Find(won)->rarity, Rarity::Epic);
    EXPECT_NE(won, chest);

    game.Step();
    for (const char* action : {"UnlockChest", "AcChestAcmaEkrani", "UnlockChest"}) game.Do(action);
    game.Wait(1);
    EXPECT_EQ(Stored(5), won);
    // An epic chest gives 9 to 11 gems. A second payout would bring the total to at least 18.
    EXPECT_TRUE(Gems() >= 9 && Gems() <= 11) << Gems();
    EXPECT_FALSE(game.IsShown("InterfaceYedek"));
    EXPECT_TRUE(game.IsShown("pnlHeroesHall"));
}

TEST_F(ChestsTest, AChestThatHasMovedIsNotOpened) {
    Store(1, chest);
    StartAtInventory();
    // Both points are looked up before the confirmation opens, so the drag can be tried on bare
    // coordinates while it is up.
    const Vec2 from = game.PointOn("Inventory_0_1");
    const Vec2 to = game.PointOn("Inventory_0_3");
    game.TapAt(from);
    game.DragBetween(from, to);
    EXPECT_EQ(Stored(1), chest) << "the confirmation blocks the inventory";

    // Moves the chest behind the confirmation's back. It swaps with item 23 from slot 0, so
    // opening slot 1 now would use up the wrong item.
    gm().inventory->Move(1, 0);
    game.Tap("AcChestAcmaEkrani");
    game.Do("UnlockChest");
    EXPECT_EQ(Stored(0), chest);
    EXPECT_EQ(Stored(1), 23);
    EXPECT_FALSE(game.IsShown("pnlChestUnlockEminMisin"));
}

}  // namespace
}  // namespace hm

/*
 * Checks gifts, page purchases, the marks on new items and disenchanting, through the saved slots
 * and the screen. Saved slots are numbered across the pages, 20 to a page, so Inventory_1_0 is
 * slot 20. A new game holds item 23 in slot 0, and several checks use it to see whether that slot
 * was touched or swapped.
 */
#include "hall_fixture.h"

namespace hm {
namespace {

class InventoryTest : public HallFixture {};

TEST_F(InventoryTest, GiftsFillOnlyThePagesThatAreBought) {
    FillFirstPage();
    Store(7, kNoItem);
    game.saves().Set(keys::ucuncuInventoryAcikMi, 1);
    game.Start();
    Inventory& inventory = *gm().inventory;
    // One free slot on the first page and 20 on the third make 21. The second page has not been
    // bought and does not count.
    EXPECT_TRUE(inventory.SuKadarSlotlukYerVarMi(21));
    EXPECT_FALSE(inventory.SuKadarSlotlukYerVarMi(22));

    for (int gift = 1; gift <= 21; ++gift) ASSERT_TRUE(inventory.VerItem(gift));
    // The first gift takes the gap in slot 7, and the second skips the closed page, slots 20 to
    // 39, to land in slot 40.
    EXPECT_EQ(Stored(7), 1);
    EXPECT_EQ(Stored(20), kNoItem);
    EXPECT_EQ(Stored(40), 2);
    EXPECT_FALSE(inventory.VerItem(50));
    EXPECT_TRUE(game.IsShown("TxtInventoryFull"));
}

TEST_F(InventoryTest, APageIsPaidForOnce) {
    game.saves().Set(keys::toplamAltin, 50000);
    game.saves().Set(keys::toplamGem, 499);
    StartAtInventory();
    game.Tap("OpenTab_2");
    EXPECT_TRUE(game.IsShown("inventoryTab_1"));
    game.Tap("SatinAlIkinciInventory");
    EXPECT_TRUE(game.IsShown("inventoryTab_2"));
    // The purse still holds 25000, enough to pay again, so only the page being open already can
    // stop this purchase.
    game.Do("SatinAlIkinciInventory");
    EXPECT_EQ(game.saves().Get(keys::toplamAltin), 25000);

    game.Tap("OpenTab_3");
    game.Tap("SatinAlUcuncuInventory");
    EXPECT_TRUE(game.IsShown("pnlUcuncuInventorySatinAlEminMisin"));
    // Pages count from 0 here, so 2 is the third page. With 499 gems it stays closed and the
    // question stays open.
    EXPECT_FALSE(gm().inventory->IsPageOpen(2));
    EXPECT_EQ(Gems(), 499);
}

TEST_F(InventoryTest, TheDotGoesWhenEveryNewItemHasBeenHandled) {
    game.saves().Set(keys::MeleeHeroLevel[0], 1);
    game.saves().Set(keys::HeroItem[0], IdOf(ItemClass::Warrior, ItemType::Head, Rarity::Rare));
    StartAtInventory();
    // Slot 0 is taken, so the gifts go to slots 1 to 3. They are then handled in three ways:
    // shown, swapped within the inventory, and equipped.
    for (int gift = 0; gift < 3; ++gift) gm().inventory->VerItem(IdOf(ItemClass::Warrior, ItemType::Head));

    game.Tap("Inventory_0_1");
    EXPECT_FALSE(game.IsShown("Inventory_0_1_new"));
    game.Drag("Inventory_0_2", "Inventory_0_0");
    EXPECT_EQ(Stored(2), 23);
    EXPECT_TRUE(game.IsShown("txtKirmiziNoktaInventory_3"));
    game.Drag("Inventory_0_3", "Hero_0_Item_0");
    EXPECT_FALSE(game.IsShown("txtKirmiziNoktaInventory_3"));
}

TEST_F(InventoryTest, DisenchantingClearsTheShownSlotAndNoOther) {
    game.saves().Set(keys::ikinciInventoryAcikMi, 1);
    game.saves().Set(keys::toplamGem, 0);
    Store(20, IdOf(ItemClass::Mage, ItemType::Ring, Rarity::Rare));
    StartAtInventory();
    game.Tap("OpenTab_2");
    game.Tap("Inventory_1_0");
    // The item from slot 20 stays the shown one although the first page is in view again.
    // Disenchanting has to follow the item and not the same position on the visible page.
    game.Tap("OpenTab_1");
    game.Tap("DisenchantItem");
    const int paid = Gems();
    EXPECT_TRUE(paid >= 3 && paid <= 5) << paid;

    // With nothing shown, all three actions must do nothing: no further gems, and item 23 stays in
    // slot 0.
    for (const char* withNothingShown : {"DisenchantItem", "EquipItem", "UnequipItem"}) game.Do(withNothingShown);
    EXPECT_EQ(Stored(20), kNoItem);
    EXPECT_EQ(Stored(0), 23);
    EXPECT_EQ(Gems(), paid);
}

}  // namespace
}  // namespace hm

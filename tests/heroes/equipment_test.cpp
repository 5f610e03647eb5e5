/*
 * Checks how levels and items make up a hero's stats, and how items move between the inventory and
 * a hero. The stats are computed from a hand-made template without a game. The other tests stock
 * the saves before the start, then equip by button or by drag, and read the saved slots back. A
 * refused move must show a notice and leave both sides as they were.
 */
#include "heroes/equipment.h"

#include "hall_fixture.h"

namespace hm {
namespace {

class EquipmentTest : public HallFixture {
protected:
    // Runs before the game starts, so hero 0 is already owned when the saves are loaded. The other
    // heroes stay locked, which the refusal test needs.
    EquipmentTest() { game.saves().Set(keys::MeleeHeroLevel[0], 1); }
    int Worn(int slot) { return game.saves().Get(keys::HeroItem[slot]); }

    const int ring = IdOf(ItemClass::Warrior, ItemType::Ring);
    const int betterRing = IdOf(ItemClass::Warrior, ItemType::Ring, Rarity::Epic);
};

TEST(HeroStatsTest, LevelsAndItemsAddUpAndOnlyMeleeHeroesHaveHealth) {
    UnitTemplate base;
    base.health = 300;
    base.damage = 30;
    base.critChance = 5;
    base.heroIndex = 0;
    const Item item{kNoItem, {}, {}, {}, {}, {}, 100, 12, 12.5f, 2.5f, 25};
    const WornItems worn{&item, nullptr, &item};
    // The item counts twice and the null entry is skipped. Health is 300 + 240 for the levels + 2
    // * 100 = 740, and damage 30 + 90 + 2 * 12 = 144. The percentages add up too: 2 * 12.5 gives
    // the factor 1.25, and 2 * 25 raises 2 to 2.5.
    EXPECT_EQ(HeroStatsOf(base, 4, worn), (HeroStats{740, 144, 1.25f, 10, 2.5f}));
    EXPECT_EQ(HeroStatsOf(base, 0, {}), (HeroStats{300, 30, 1, 5, 2}));
    base.heroIndex = 6;
    EXPECT_EQ(HeroStatsOf(base, 4, worn), (HeroStats{0, 144, 1.25f, 10, 2.5f}));
}

TEST_F(EquipmentTest, TheButtonSwapsIntoTheFirstRingSlotAndDraggingReachesTheSecond) {
    Store(0, ring);
    Store(1, betterRing);
    StartAtInventory();
    for (const char* slot : {"Inventory_0_0", "Inventory_0_1"}) {
        game.Tap(slot);
        game.Tap("EquipItem");
    }
    // The second ring takes slot 6 although slot 7 is free, and the first ring goes back to the
    // inventory slot that the second one came from.
    EXPECT_EQ(Worn(6), betterRing);
    EXPECT_EQ(Stored(1), ring);
    game.Drag("Inventory_0_1", "Hero_0_Item_7");
    EXPECT_EQ(Worn(7), ring);
    game.Drag("Hero_0_Item_6", "Inventory_0_9");
    EXPECT_EQ(Worn(6), kNoItem);
    EXPECT_EQ(Stored(9), betterRing);
}

TEST_F(EquipmentTest, WhatDoesNotFitIsRefusedWithAReason) {
    FillFirstPage();
    Store(0, ring);
    Store(1, IdOf(ItemClass::Mage, ItemType::Ring));
    Store(2, ChestId(Rarity::Rare));
    game.saves().Set(keys::HeroItem[6], betterRing);
    StartAtInventory();
    // Used after every refused move. It compares all of hero 0's slots, and then waits so that the
    // next case does not find the old notice still up.
    const auto expectRefusal = [&](const char* notice) {
        EXPECT_TRUE(game.IsShown(notice));
        EXPECT_EQ(gm().equipment->WornBy(0), (WornItems{{{}, {}, {}, {}, {}, {}, items().Find(betterRing)}}));
        EXPECT_EQ(Stored(0), ring);
        game.Wait(3);
    };

    // In order: a wrong item type, a wrong class, a chest, a worn ring dropped on a mage's ring
    // that could not be worn in exchange, and a move between two worn slots.
    const std::pair<const char*, const char*> misfits[] = {
        {"Inventory_0_0", "Hero_0_Item_0"}, {"Inventory_0_1", "Hero_0_Item_7"}, {"Inventory_0_2", "Hero_0_Item_1"},
        {"Hero_0_Item_6", "Inventory_0_1"}, {"Hero_0_Item_6", "Hero_0_Item_7"},
    };
    for (const auto& [from, to] : misfits) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        game.Drag(from, to);
        expectRefusal("TxtYanlisItemSlotu");
    }
    game.Tap("Hero_0_Item_6");
    game.Tap("UnequipItem");
    expectRefusal("TxtInventoryFull");
    game.Tap("OpenNextHeroPanel");
    // The ring would fit this slot, so the refusal can come only from hero 1 being locked.
    game.Drag("Inventory_0_0", "Hero_1_Item_6");
    expectRefusal("TxtHeroKapali");
}

}  // namespace
}  // namespace hm

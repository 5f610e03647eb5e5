/*
 * Loads the item catalogue, the model library and the English texts from the assets folder and
 * checks each item against them. The expected type and class are worked out from the id alone, so
 * a row that is moved or inserted shows up as a mismatch. Chests leave the loop early, and ids
 * past the chests get the stat checks without the layout checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "heroes/item.h"
#include "platform/content/asset_files.h"
#include "platform/model/model_library.h"
#include "state/language/zet_localization.h"

namespace hm {
namespace {

constexpr int kWearables = 192;
constexpr int kPerRarity = 48;

/// Within a rarity, each run of six ids is one type, and the class follows from the place in the run of 48.
ItemType TypeAt(int id) {
    // The operators work from left to right: id 100 gives place 100 % 48 = 4, then run 4 / 6 = 0,
    // which is Boots.
    constexpr ItemType kRuns[] = {ItemType::Boots, ItemType::Chest, ItemType::Head,     ItemType::Weapon,
                                  ItemType::Pants, ItemType::Hands, ItemType::Necklace, ItemType::Ring};
    return kRuns[id % kPerRarity / 6];
}

ItemClass ClassAt(int id) {
    // Each run of six has two places for each class. Places in neither table belong to archers,
    // such as 2 and 3 in the first run.
    constexpr int kWarrior[] = {0, 1, 10, 11, 12, 13, 22, 23, 28, 29, 34, 35, 40, 41, 46, 47};
    constexpr int kMage[] = {4, 5, 8, 9, 14, 15, 18, 19, 24, 25, 30, 31, 36, 37, 42, 43};
    const int place = id % kPerRarity;
    if (std::ranges::find(kWarrior, place) != std::end(kWarrior)) return ItemClass::Warrior;
    if (std::ranges::find(kMage, place) != std::end(kMage)) return ItemClass::Mage;
    return ItemClass::Archer;
}

// Chests, drops, offers and saved games name items by id, so the list must keep the layout that they rely on.
TEST(ItemContentTest, EveryItemStandsInItsPlaceWithANamePictureAndExactStats) {
    AssetFiles assets{{"assets"}};
    const ItemCatalogue catalogue(assets);
    const ModelLibrary models(assets);
    const auto english = ZetLocalization::Parse(assets.Read("Localization/ENGLISH.txt"));

    const std::vector<Item>& items = catalogue.allItems();
    // A short list has to stop here, because the loop would pass without noticing the absent
    // items.
    ASSERT_GE(items.size(), kWearables + kRarityCount);
    for (const Item& item : items) {
        SCOPED_TRACE(item.ItemID);
        EXPECT_TRUE(english.contains(item.nameKey)) << item.nameKey;
        EXPECT_TRUE(models.Has(item.ItemIcon)) << item.ItemIcon;
        // Chests take the kRarityCount ids from 192 on. The check below works both ways: a box
        // elsewhere fails, and so does anything else in this range.
        const bool chest = item.ItemID >= kWearables && item.ItemID < kWearables + kRarityCount;
        EXPECT_EQ(item.itemType == ItemType::Box, chest);
        if (chest) {
            EXPECT_EQ(item.ItemID, ChestId(item.rarity));
            continue;
        }
        if (item.ItemID < kWearables) {
            EXPECT_EQ(IndexOf(item.rarity), item.ItemID / kPerRarity);
            EXPECT_EQ(static_cast<int>(item.itemType), static_cast<int>(TypeAt(item.ItemID))) << "type";
            EXPECT_EQ(static_cast<int>(item.itemClass), static_cast<int>(ClassAt(item.ItemID))) << "class";
        }
        // Only multiples of one half pass: 2.5 doubles to 5 and leaves 0, while 2.3 doubles to 4.6
        // and leaves a remainder.
        EXPECT_EQ(std::fmod(item.CriticalChance * 2, 1.f), 0) << "a critical chance of " << item.CriticalChance;
        if (item.itemClass != ItemClass::Warrior) {
            EXPECT_EQ(item.HealthPoint, 0) << "ranged heroes have no health";
        }
        const int stats = (item.HealthPoint != 0) + (item.Damage != 0) + (item.AttackSpeed != 0) +
                          (item.CriticalChance != 0) + (item.CriticalDamage != 0);
        EXPECT_GT(stats, 0) << "an item that gives nothing";
    }
}

}  // namespace
}  // namespace hm

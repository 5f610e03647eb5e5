/*
 * Holds what each rarity is worth, and rolls chest contents and disenchant gems from it. The
 * caller passes the random source, so nothing is kept between rolls.
 */
#include "heroes/loot.h"

#include "platform/core/random.h"
#include "platform/core/saturate.h"

namespace hm {
namespace {

// One row per rarity, in the order of IndexOf.
constexpr Loot kLoot[kRarityCount] = {
    {{75, 125}, {1, 3}, {1, 2}},
    {{100, 150}, {4, 7}, {3, 5}},
    {{150, 200}, {9, 11}, {8, 10}},
    {{200, 250}, {12, 14}, {12, 14}},
};

constexpr float kGoldPerTalentLevel = 0.03f;

int Roll(Span<int> span, Random& random) {
    // The upper end is left out for integers, so 1 is added to let `most` come up.
    return random.Range(span.least, span.most + 1);
}

}  // namespace

const Loot& LootOf(Rarity rarity) {
    return kLoot[IndexOf(rarity)];
}

ChestContents RollChest(Rarity rarity, const ItemCatalogue& items, float difficulty, int itemDropRateLevel,
                        Random& random) {
    const Loot& loot = LootOf(rarity);
    const int itemID = random.Pick(items.DropList(rarity));
    // A roll of 120 at difficulty 1.5 and level 5 gives 120 * 1.5 * 1.15, about 207, before the
    // fraction is cut off.
    const float gold = random.Range(loot.chestGold.least, loot.chestGold.most) * difficulty *
                       (1 + kGoldPerTalentLevel * static_cast<float>(itemDropRateLevel));
    return {itemID, TruncateToInt(gold), Roll(loot.chestGems, random)};
}

int RollDisenchantGems(Rarity rarity, Random& random) {
    return Roll(LootOf(rarity).disenchantGems, random);
}

}  // namespace hm

#pragma once

#include "heroes/item.h"

namespace hm {

class Random;

/// Both ends are included.
template <class T>
struct Span {
    T least;
    T most;
};

/// What a chest or an item of one rarity is worth.
struct Loot {
    Span<float> chestGold;
    Span<int> chestGems;
    Span<int> disenchantGems;
};

struct ChestContents {
    int itemID;
    int gold;
    int gems;
};

const Loot& LootOf(Rarity rarity);
/// The gold grows with the difficulty and with the level of the treasure talent.
ChestContents RollChest(Rarity rarity, const ItemCatalogue& items, float difficulty, int itemDropRateLevel,
                        Random& random);
int RollDisenchantGems(Rarity rarity, Random& random);

}  // namespace hm

#pragma once

#include <string>
#include <vector>

namespace hm {

class AssetFiles;

enum class Rarity { Common = 1, Rare, Epic, Legendary };
enum class ItemClass { None, Mage, Archer, Warrior };
/// `Chest` is body armour; a treasure chest is a `Box`.
enum class ItemType { Head = 1, Chest, Pants, Boots, Necklace, Ring, Hands, Box, Weapon };

inline constexpr int kRarityCount = 4;
/// What an empty slot holds.
inline constexpr int kNoItem = -1;

/// The row of a table that runs from common to legendary.
constexpr int IndexOf(Rarity rarity) {
    return static_cast<int>(rarity) - 1;
}

/// The item id of a chest.
constexpr int ChestId(Rarity rarity) {
    return 192 + IndexOf(rarity);
}

/// A piece of equipment or a chest.
struct Item {
    int ItemID = kNoItem;
    std::string nameKey;
    /// The model that its picture is drawn from.
    std::string ItemIcon;
    ItemClass itemClass = ItemClass::None;
    ItemType itemType = ItemType::Box;
    Rarity rarity = Rarity::Common;
    int HealthPoint = 0;
    int Damage = 0;
    /// The last three are in percent.
    float AttackSpeed = 0;
    float CriticalChance = 0;
    int CriticalDamage = 0;
};

/// Every item of the game, from assets/items/items.json. Reached as `assets.Get<ItemCatalogue>()`.
class ItemCatalogue {
public:
    explicit ItemCatalogue(AssetFiles& assets);

    /// Indexed by item id.
    const std::vector<Item>& allItems() const { return items_; }
    /// Null for `kNoItem` and any other id that names nothing.
    const Item* Find(int itemID) const;
    /// The ids that a chest of that rarity can yield; never empty.
    const std::vector<int>& DropList(Rarity rarity) const { return drops_[IndexOf(rarity)]; }

private:
    std::vector<Item> items_;
    std::vector<int> drops_[kRarityCount];
};

}  // namespace hm

/*
 * Loads the item list, checks it, and answers lookups by id and by rarity. Each node becomes an
 * Item, with its names turned into enum values, and its id is filed in the drop list of its rarity
 * unless it is a chest.
 */
#include "heroes/item.h"

#include <algorithm>
#include <span>

#include "platform/content/data_node.h"

namespace hm {
namespace {

// These tables must keep the order of their enums, as ReadName works from the position.
constexpr std::string_view kRarityNames[] = {"Common", "Rare", "Epic", "Legendary"};
constexpr std::string_view kClassNames[] = {"None", "Mage", "Archer", "Warrior"};
constexpr std::string_view kTypeNames[] = {"Head", "Chest", "Pants", "Boots", "Necklace",
                                           "Ring", "Hands", "Box",   "Weapon"};

template <class Enum>
Enum ReadName(const DataNode& node, std::span<const std::string_view> names, Enum first) {
    const auto match = std::ranges::find(names, node.Text());
    if (match == names.end()) node.Fail("is not a known name");
    // Adding `first` allows for enums that start at 1: "Epic" is at position 2, and 1 + 2 is
    // Rarity::Epic.
    return static_cast<Enum>(static_cast<int>(first) + (match - names.begin()));
}

Item ReadItem(const DataNode& node) {
    return {
        .ItemID = node["ItemID"].Int(),
        .nameKey = node["nameKey"].Text(),
        .ItemIcon = node["model"].Text(),
        .itemClass = ReadName(node["ItemClass"], kClassNames, ItemClass::None),
        .itemType = ReadName(node["ItemType"], kTypeNames, ItemType::Head),
        .rarity = ReadName(node["Rarity"], kRarityNames, Rarity::Common),
        .HealthPoint = node["HealthPoint"].Int(),
        .Damage = node["Damage"].Int(),
        .AttackSpeed = node["AttackSpeed"].Float(),
        .CriticalChance = node["CriticalChance"].Float(),
        .CriticalDamage = node["CriticalDamage"].Int(),
    };
}

}  // namespace

ItemCatalogue::ItemCatalogue(AssetFiles& assets) {
    const DataNode list = DataNode::Load(assets, "items/items.json");
    for (const DataNode& node : list.Items()) {
        const Item& item = items_.emplace_back(ReadItem(node));
        // Find uses the id as an index, so the first item must have id 0, the next 1, and so on.
        if (item.ItemID != std::ssize(items_) - 1) node["ItemID"].Fail("must be the item's place in the list");
        // Chests stay out, so a chest can't yield another chest.
        if (item.itemType != ItemType::Box) drops_[IndexOf(item.rarity)].push_back(item.ItemID);
    }
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        // Chest ids are fixed, from 192 for common to 195 for legendary.
        const Item* chest = Find(ChestId(rarity));
        if (!chest || chest->itemType != ItemType::Box || chest->rarity != rarity || DropList(rarity).empty()) {
            list.Fail("needs a chest, and something to find in it, for each rarity");
        }
    }
}

const Item* ItemCatalogue::Find(int itemID) const {
    // The pointer stays good as long as the catalogue does, since items_ grows only in the
    // constructor.
    return itemID >= 0 && itemID < std::ssize(items_) ? &items_[itemID] : nullptr;
}

}  // namespace hm

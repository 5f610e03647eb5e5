#pragma once

#include <string>

#include "heroes/heroes.h"
#include "heroes/inventory.h"
#include "heroes/item.h"
#include "platform/content/asset_files.h"
#include "support/game_fixture.h"

namespace hm {

/// The game, with ways to stock the inventory before it starts and to get into the Heroes Hall.
class HallFixture : public GameFixture {
protected:
    static const ItemCatalogue& items() { return SharedAssets().Get<ItemCatalogue>(); }

    /// The first item that answers the description.
    static int IdOf(ItemClass itemClass, ItemType type, Rarity rarity = Rarity::Common) {
        for (const Item& item : items().allItems()) {
            if (item.itemClass == itemClass && item.itemType == type && item.rarity == rarity) return item.ItemID;
        }
        return kNoItem;
    }

    int Stored(int slot) { return game.saves().Get(keys::Inventory[slot]); }
    int Gems() { return game.saves().Get(keys::toplamGem); }
    void Store(int slot, int itemID) { game.saves().Set(keys::Inventory[slot], itemID); }
    void FillFirstPage() {
        for (int slot = 0; slot < Inventory::kPageSize; ++slot) Store(slot, 0);
    }

    void EnterHall() {
        game.Tap("SwitchToHeroesHall");
        game.Wait(1.5);
    }
    void StartAtInventory() {
        game.Start();
        EnterHall();
        game.Tap("OpenInventory");
    }
};

}  // namespace hm

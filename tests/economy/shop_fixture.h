#pragma once

#include <vector>

#include "heroes/inventory.h"
#include "support/game_fixture.h"

namespace hm {

/// The game, with the steps that the tests of the shop, the deals, the offers and the quests have in common.
class ShopFixture : public GameFixture {
protected:
    template <class T>
    T Get(Key<T> key) {
        return game.saves().Get(key);
    }
    template <class T>
    void Set(Key<T> key, std::type_identity_t<T> value) {
        game.saves().Set(key, value);
    }

    void OpenShop(const char* tabAction) {
        game.Tap("btnShop");
        game.Tap(tabAction);
    }
    void ScrollAndTap(const Action& action) {
        game.Reveal(action);
        game.Tap(action);
    }

    /// Fills the inventory but for its first slots.
    void LeaveFreeSlots(int count) {
        for (int slot = 0; slot < Inventory::kPageSize; ++slot) Set(keys::Inventory[slot], slot < count ? kNoItem : 0);
    }
    std::vector<int> FirstSlots(int count) {
        std::vector<int> items;
        for (int slot = 0; slot < count; ++slot) items.push_back(Get(keys::Inventory[slot]));
        return items;
    }
};

}  // namespace hm

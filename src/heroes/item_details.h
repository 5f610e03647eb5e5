#pragma once

#include <optional>

#include "heroes/item.h"
#include "heroes/item_details_panel.h"
#include "state/concern.h"

namespace hm {

/// Shows an item and equips, unequips or disenchants it.
class ItemDetails : public Concern {
public:
    using Concern::Concern;

    /// Shows the item in an inventory slot, which must not be empty.
    void AyarlaItemDetailsPanel(int inventorySlot) { Show({std::nullopt, inventorySlot}); }
    /// The same for an equipment slot.
    void AyarlaItemDetailsPanel_2(int hero, int slot) { Show({hero, slot}); }
    void CloseItemDetails();

private:
    struct ItemPlace {
        /// Nobody, for an item in the inventory.
        std::optional<int> wearer;
        int slot;
    };

    void Build() override;
    /// Null while the panel is closed.
    const Item* ShownItem() const;
    void Show(ItemPlace place);
    void ShowStats(const Item& item);

    void EquipItem();
    void UnequipItem();
    void DisenchantItem();
    void KazanGemDisenchanttan(const Item& item);

    ItemDetailsPanel panel_;
    std::optional<ItemPlace> shown_;
};

}  // namespace hm

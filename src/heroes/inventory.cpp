#include "heroes/inventory.h"

#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/floating_texts.h"

namespace hm {

bool Inventory::VerItem(int itemID) {
    const int slot = GetirIlkBosSlot();
    if (slot < 0) return gm.texts->Refuse(Notice::InventoryFull);
    saves.Set(keys::Inventory[slot], itemID);
    YeniDusenItemlerListesi.set(slot);
    return true;
}

int Inventory::GetirIlkBosSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsPageOpen(slot / kPageSize) && !ItemAt(slot)) return slot;
    }
    return -1;
}

int Inventory::FreeSlotCount() const {
    int count = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) count += IsPageOpen(slot / kPageSize) && !ItemAt(slot);
    return count;
}

bool Inventory::IsPageOpen(int page) const {
    return page == 0 || saves.Get(page == 1 ? keys::ikinciInventoryAcikMi : keys::ucuncuInventoryAcikMi) == 1;
}

const Item* Inventory::ItemAt(int slot) const {
    return platform().assets.Get<ItemCatalogue>().Find(saves.Get(keys::Inventory[slot]));
}

}  // namespace hm

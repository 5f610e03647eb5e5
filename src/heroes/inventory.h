#pragma once

#include <bitset>

#include "heroes/item.h"
#include "state/concern.h"

namespace hm {

/// The player's three pages of items. A slot is numbered across the pages: page * 20 + its place on the page.
class Inventory : public Concern {
public:
    static constexpr int kPageCount = 3;
    static constexpr int kPageSize = 20;
    static constexpr int kSlotCount = kPageCount * kPageSize;

    using Concern::Concern;

    /// Puts an item in the first free slot and marks it as new. With no slot free it warns and returns false.
    bool VerItem(int itemID);
    /// The first free slot of the open pages, or -1.
    int GetirIlkBosSlot() const;
    int FreeSlotCount() const;
    bool SuKadarSlotlukYerVarMi(int gerekenSlotSayisi) const { return FreeSlotCount() >= gerekenSlotSayisi; }

    bool IsPageOpen(int page) const;
    /// Null for an empty slot.
    const Item* ItemAt(int slot) const;

private:
    std::bitset<kSlotCount> YeniDusenItemlerListesi;
};

}  // namespace hm

#pragma once

#include <array>
#include <bitset>

#include "heroes/inventory_panel.h"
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
    /// Saves and draws a slot's new content.
    void Put(int slot, int itemID);
    /// Moves an item, exchanging it with whatever lies at `to`.
    void Move(int from, int to);
    /// Takes the new-item mark off a slot.
    void KontrolEtKutuYeniDusmusMu(int slot);

    /// Shows a page, or offers it for sale.
    void OpenTab(int page);

private:
    void Build() override;
    void BuildPageSale(int page);
    void Yukle() override { YukleInventory(); }
    void YukleInventory();
    void DrawSlot(int slot);
    void DrawMarks();

    void OlusturKirmiziNoktaItem(int bosSlot);
    void BuyPage(int page);
    void OpenInventory();
    void CloseInventory();
    void InventorySlot_OnClick(int page, int slotIndex);

    InventoryPanel panel_;
    /// The first page has none.
    std::array<kit::DialogWidget*, kPageCount> saleDialogs_{};
    /// The slots that are marked as new. Not saved.
    std::bitset<kSlotCount> YeniDusenItemlerListesi;
};

}  // namespace hm

/*
 * Keeps the player's items in 60 saved slots over three pages, draws them, and sells the second
 * and third page. The item ids live in the saves and are read afresh through ItemAt, so this code
 * holds no copy of them; only the new-item marks are kept in memory. Changes to a slot go through
 * Put, which saves and then redraws. Build has to run before anything is drawn, since it creates
 * the widgets and registers the actions that they call by name.
 */
#include "heroes/inventory.h"

#include <fmt/core.h>

#include "heroes/chests.h"
#include "heroes/drag_drop.h"
#include "heroes/heroes_hall.h"
#include "heroes/item_details.h"
#include "heroes/item_widgets.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

struct PageSale {
    /// The word for the page in the names of its dialog and actions.
    const char* ordinal;
    // Holds 1 once the page is bought; IsPageOpen takes any other value as closed.
    Key<int> bought;
    bool forGems;
    int price;
};

/// Of the second or the third page.
PageSale SaleOf(int page) {
    // Any page but 1 gets the third page's terms, so callers must keep page 0 away.
    return page == 1 ? PageSale{"Ikinci", keys::ikinciInventoryAcikMi, false, 25000}
                     : PageSale{"Ucuncu", keys::ucuncuInventoryAcikMi, true, 500};
}

bool CanPay(const Wallet& wallet, const PageSale& sale) {
    return sale.forGems ? wallet.CanPayGems(sale.price) : wallet.CanPayGold(sale.price);
}

}  // namespace

void Inventory::Build() {
    // The hall's panel must already exist, since this one is built inside it.
    panel_ = BuildInventoryPanel(*gm.heroesHall->panel().right);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Carries the number that runs across the pages, not the place on the page.
        panel_.slots[slot].slot->object().Add<DragDrop>(gm, DragDrop::Kind::Inventory, slot);
    }
    for (int page = 0; page < kPageCount; ++page) {
        // The first page isn't for sale, so its entry in saleDialogs_ stays null.
        if (page > 0) BuildPageSale(page);
        // Tab names count from 1 and the slot actions below from 0. Both must match the names that
        // BuildInventoryPanel gives its widgets.
        actions().Register(fmt::format("OpenTab_{}", page + 1), [this, page] {
            gm.sounds->OynatButonSesi_2();
            OpenTab(page);
        });
        actions().Register(fmt::format("InventorySlot_OnClick_{}", page),
                           [this, page](int slotIndex) { InventorySlot_OnClick(page, slotIndex); });
    }
    actions().Register("OpenInventory", this, &Inventory::OpenInventory);
    actions().Register("CloseInventory", this, &Inventory::CloseInventory);
}

void Inventory::BuildPageSale(int page) {
    const PageSale sale = SaleOf(page);
    const std::string buy = fmt::format("SatinAl{}Inventory", sale.ordinal);
    const std::string cancel = fmt::format("Vazgec{}InventorySatinAlim", sale.ordinal);
    const Confirmation question{kit::Loc("Inventory"),
                                "inventory",
                                kit::Loc("BuyInventoryPageQuestion"),
                                {std::to_string(sale.price), buy},
                                cancel,
                                sale.forGems ? "gem" : "gold"};
    const std::string name = fmt::format("pnl{}InventorySatinAlEminMisin", sale.ordinal);
    kit::DialogWidget* dialog = BuildConfirmation(gm.hud->interfaceV(), name, question).dialog;
    saleDialogs_[page] = dialog;
    // The refresh outlives this call, so it copies the dialog pointer and the sale, and refers
    // only to the wallet.
    KeepRefreshed(*dialog, [dialog, &wallet = *gm.wallet, sale] {
        dialog->yes->SetReadiness(kit::AffordableIf(CanPay(wallet, sale)));
    });
    actions().Register(buy, [this, page] { BuyPage(page); });
    actions().Register(cancel, [this, page] {
        gm.sounds->OynatButonSesi();
        saleDialogs_[page]->SetActive(false);
    });
}

void Inventory::YukleInventory() {
    for (int slot = 0; slot < kSlotCount; ++slot) DrawSlot(slot);
    // Page 0 is always open, so this can't bring up a sale dialog.
    OpenTab(0);
}

void Inventory::DrawSlot(int slot) {
    const Item* item = ItemAt(slot);
    ShowItem(*panel_.slots[slot].slot, item);
    panel_.slots[slot].classIcon->sprite = ClassIcon(item ? item->itemClass : ItemClass::None);
}

void Inventory::DrawMarks() {
    // The loop below only switches page marks on, so they must all be off first. A new item in
    // slot 25 lights the mark of page 25 / 20 = 1.
    for (const InventoryPageWidgets& page : panel_.pages) page.newMark->SetActive(false);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        panel_.slots[slot].newMark->SetActive(YeniDusenItemlerListesi[slot]);
        if (YeniDusenItemlerListesi[slot]) panel_.pages[slot / kPageSize].newMark->SetActive(true);
    }
    // These dots stand for the whole inventory: one new item in any slot lights all three.
    for (ui::Image* dot :
         {gm.hud->Command(HudCommand::Inventory).redDot, gm.hud->Command(HudCommand::HeroesHall).redDot,
          gm.heroesHall->panel().txtKirmiziNoktaInventory_3}) {
        dot->SetActive(YeniDusenItemlerListesi.any());
    }
}

bool Inventory::VerItem(int itemID) {
    const int slot = GetirIlkBosSlot();
    if (slot < 0) return gm.texts->Refuse(Notice::InventoryFull);
    Put(slot, itemID);
    OlusturKirmiziNoktaItem(slot);
    return true;
}

int Inventory::GetirIlkBosSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots of a page that isn't bought are passed over, so a full first page gives -1 while
        // the others are closed.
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
    // Page 0 is settled before SaleOf is reached, which has no terms for it.
    return page == 0 || saves.Get(SaleOf(page).bought) == 1;
}

const Item* Inventory::ItemAt(int slot) const {
    // An id that the catalogue doesn't know gives null too, so such a slot counts as empty.
    return platform().assets.Get<ItemCatalogue>().Find(saves.Get(keys::Inventory[slot]));
}

void Inventory::Put(int slot, int itemID) {
    // Saved first, because DrawSlot reads the id back from the saves.
    saves.Set(keys::Inventory[slot], itemID);
    DrawSlot(slot);
    // An emptied slot must not stay marked as new.
    if (itemID == kNoItem) KontrolEtKutuYeniDusmusMu(slot);
}

void Inventory::Move(int from, int to) {
    // Read before the first Put overwrites it. With id 12 in slot 3 and slot 25 empty, slot 3 gets
    // -1 and slot 25 gets 12.
    const int moved = saves.Get(keys::Inventory[from]);
    Put(from, saves.Get(keys::Inventory[to]));
    Put(to, moved);
    KontrolEtKutuYeniDusmusMu(from);
    gm.sounds->OynatButonSesi();
    gm.itemDetails->CloseItemDetails();
}

void Inventory::OlusturKirmiziNoktaItem(int bosSlot) {
    YeniDusenItemlerListesi.set(bosSlot);
    DrawMarks();
}

void Inventory::KontrolEtKutuYeniDusmusMu(int slot) {
    YeniDusenItemlerListesi.reset(slot);
    DrawMarks();
}

void Inventory::OpenTab(int page) {
    // A closed page leaves the current tab as it is and only brings up its dialog.
    if (!IsPageOpen(page)) return saleDialogs_[page]->ShowInFront();
    for (int other = 0; other < kPageCount; ++other) {
        panel_.pages[other].slots->SetActive(other == page);
        panel_.pages[other].tab->SetSelected(other == page);
        panel_.pages[other].lock->SetActive(!IsPageOpen(other));
    }
}

void Inventory::BuyPage(int page) {
    // Keeps a page that is already open from being paid for again.
    if (IsPageOpen(page)) return;
    const PageSale sale = SaleOf(page);
    if (!(sale.forGems ? gm.wallet->TryPayGems(sale.price, false) : gm.wallet->TryPayGold(sale.price))) return;
    // Must come before OpenTab, which would otherwise still find the page closed and offer it
    // again.
    saves.Set(sale.bought, 1);
    gm.sounds->OynatUnlockSesi();
    OpenTab(page);
    saleDialogs_[page]->SetActive(false);
}

void Inventory::OpenInventory() {
    // The same action closes an open panel. CloseInventory plays the button sound itself, so only
    // the other branch plays it here.
    if (panel_.pnlInventory->object().activeSelf()) {
        CloseInventory();
    } else {
        gm.sounds->OynatButonSesi();
        panel_.pnlInventory->SetActive(true);
    }
    gm.tutorial->GecBirSonrakiEgitime();
}

void Inventory::CloseInventory() {
    gm.sounds->OynatButonSesi();
    panel_.pnlInventory->SetActive(false);
    // The details are a separate window, so hiding this one wouldn't close them.
    gm.itemDetails->CloseItemDetails();
}

void Inventory::InventorySlot_OnClick(int page, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= kPageSize || !IsPageOpen(page)) return;
    // Place 5 on page 2 is slot 2 * 20 + 5 = 45.
    const int slot = page * kPageSize + slotIndex;
    const Item* item = ItemAt(slot);
    if (!item) return;
    gm.sounds->OynatButonSesi();
    // A chest keeps its new mark on a click; the mark goes when Put empties the slot.
    if (item->itemType == ItemType::Box) {
        gm.chests->AskToOpen(slot);
    } else {
        gm.itemDetails->AyarlaItemDetailsPanel(slot);
        KontrolEtKutuYeniDusmusMu(slot);
    }
    if (page == 0) gm.tutorial->GecBirSonrakiEgitime();
}

}  // namespace hm

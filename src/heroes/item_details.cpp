/*
 * Runs the panel that describes one item and lets the player equip, unequip or disenchant it. It
 * remembers a place, either an inventory slot or a hero's equipment slot, and looks the item up
 * there each time, so an action works on what lies there now. Show sets the place and fills the
 * widgets; CloseItemDetails clears it, after which the item actions do nothing.
 */
#include "heroes/item_details.h"

#include <fmt/core.h>

#include <algorithm>

#include "heroes/equipment.h"
#include "heroes/heroes_hall.h"
#include "heroes/inventory.h"
#include "heroes/item_widgets.h"
#include "heroes/loot.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/floating_texts.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

// The same count is used however many gems are won.
constexpr int kFlyingGems = 5;
constexpr float kStatRowsHeight = 92;

/// The first equipment slot that takes an item of that type. There is none for a chest, which is never shown here.
int GetirEquipmentIndeksi(ItemType type) {
    // For a type missing from kSlotTypes this gives the table's length, which is not a valid
    // index.
    return static_cast<int>(std::ranges::find(kSlotTypes, type) - kSlotTypes);
}

}  // namespace

void ItemDetails::Build() {
    panel_ = BuildItemDetailsPanel(*gm.heroesHall->panel().left);
    actions().Register("EquipItem", this, &ItemDetails::EquipItem);
    actions().Register("UnequipItem", this, &ItemDetails::UnequipItem);
    actions().Register("DisenchantItem", this, &ItemDetails::DisenchantItem);
    // The sound belongs to this action only; other callers, such as Inventory::CloseInventory,
    // play their own.
    actions().Register("CloseItemDetails", [this] {
        gm.sounds->OynatButonSesi();
        CloseItemDetails();
    });
    KeepRefreshed(*panel_.pnlItemDetails, [this] {
        const Item* item = ShownItem();
        // A refresh may come while the panel is closed.
        if (!item) return;
        const int hero = gm.heroesHall->gosterilenHeroIndeksi();
        // The answer depends on the hero on show as well as on the item, so it can't be settled
        // once in Show.
        panel_.btnEquipItem->SetReadiness(
            kit::ReadyIf(!gm.equipment->EquipRefusal(*item, hero, GetirEquipmentIndeksi(item->itemType))));
        panel_.btnUnequipItem->SetReadiness(kit::ReadyIf(gm.inventory->GetirIlkBosSlot() >= 0));
    });
}

const Item* ItemDetails::ShownItem() const {
    if (!shown_) return nullptr;
    return shown_->wearer ? gm.equipment->ItemAt(*shown_->wearer, shown_->slot) : gm.inventory->ItemAt(shown_->slot);
}

void ItemDetails::Show(ItemPlace place) {
    // Set before the call to ShownItem, which reads it. The result is dereferenced unchecked,
    // hence the rule that the slot must not be empty.
    shown_ = place;
    const Item& item = *ShownItem();
    panel_.txtItemName->SetText(kit::Loc(item.nameKey));
    panel_.txtItemName->Sized(ItemNameSize(Localized(item.nameKey))).Colored(ColorOf(item.rarity));
    panel_.txtItemRarity->Colored(ColorOf(item.rarity)).SetText(kit::Loc(RarityNameKey(item.rarity)));
    ShowItem(*panel_.picture, &item);
    panel_.classIcon->sprite = ClassIcon(item.itemClass);
    panel_.txtItemClass->SetText(kit::Loc(ClassNameKey(item.itemClass)));
    ShowStats(item);

    // Only the range is shown, such as 8-10 for an epic item; the roll comes when the item is
    // disenchanted.
    const Span<int> gems = LootOf(item.rarity).disenchantGems;
    panel_.txtDisenchantGems->SetText(fmt::format("{}-{}", gems.least, gems.most));
    // The two buttons lie in the same place, so just one of them may be active.
    panel_.btnEquipItem->SetActive(!place.wearer);
    panel_.btnUnequipItem->SetActive(place.wearer.has_value());
    panel_.pnlItemDetails->SetActive(true);
}

void ItemDetails::ShowStats(const Item& item) {
    std::vector<Object*> rows;
    for (int stat = 0; stat < kStatCount; ++stat) {
        const float value = StatOf(item, stat);
        // The whole row is hidden for a zero stat, so that its icon goes with the label.
        Object* row = panel_.stats[stat]->object().parent();
        row->SetActive(value != 0);
        if (value != 0) rows.push_back(row);
        // The text is given as a function, so it takes value and stat by copy and doesn't depend
        // on this loop.
        panel_.stats[stat]->SetText(
            [=, this] { return fmt::format("+{} {}", GeneralForm(value), Localized(kStatLooks[stat].itemKey)); });
    }
    const auto count = static_cast<float>(rows.size());
    // At least 3.5 rows are assumed, so that a few rows don't lie too far apart. Five rows get a
    // pitch of 92 / 5 = 18.4 and run from y = 36.8 down to -36.8; two get about 26.3 and lie at
    // 13.1 and -13.1.
    const float pitch = kStatRowsHeight / std::max(count, 3.5f);
    float y = pitch * (count - 1) / 2;
    for (Object* row : rows) row->localPosition.y = std::exchange(y, y - pitch);
}

void ItemDetails::CloseItemDetails() {
    shown_.reset();
    panel_.pnlItemDetails->SetActive(false);
}

void ItemDetails::EquipItem() {
    const Item* item = ShownItem();
    // An item that a hero already wears is left alone.
    if (!item || shown_->wearer) return;
    gm.equipment->GiyItemi(gm.heroesHall->gosterilenHeroIndeksi(), GetirEquipmentIndeksi(item->itemType), shown_->slot);
    gm.tutorial->GecBirSonrakiEgitime();
}

void ItemDetails::UnequipItem() {
    if (!ShownItem() || !shown_->wearer) return;
    const int freeSlot = gm.inventory->GetirIlkBosSlot();
    // Checked before the item is taken off, as it needs a slot to go to.
    if (freeSlot < 0) return gm.texts->Show(Notice::InventoryFull);
    gm.equipment->CikarItemi(*shown_->wearer, shown_->slot, freeSlot);
}

void ItemDetails::DisenchantItem() {
    const Item* item = ShownItem();
    if (!item) return;
    if (shown_->wearer) {
        gm.equipment->GuncelleSlottakiItem(*shown_->wearer, shown_->slot, kNoItem);
    } else {
        gm.inventory->Put(shown_->slot, kNoItem);
    }
    // An inventory item's pointer leads into the catalogue and not to the slot, so its rarity can
    // still be read after the slot is emptied.
    KazanGemDisenchanttan(*item);
    gm.sounds->Play("item_disenchant");
    // Comes after the slot is emptied, because that step needs shown_.
    CloseItemDetails();
}

void ItemDetails::KazanGemDisenchanttan(const Item& item) {
    gm.wallet->ArtirToplamGem(RollDisenchantGems(item.rarity, random()), true, false);
    gm.flyingIcons->OlusturGemsDisenchant(kFlyingGems, *panel_.btnDisenchant);
}

}  // namespace hm

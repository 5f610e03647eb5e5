#include "heroes/equipment.h"

#include <fmt/core.h>

#include "heroes/drag_drop.h"
#include "heroes/heroes.h"
#include "heroes/heroes_hall.h"
#include "heroes/inventory.h"
#include "heroes/item_details.h"
#include "heroes/item_widgets.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/floating_texts.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

struct SlotLook {
    const char* silhouette;
    bool onTheRight;
    /// From the top.
    float row;
};

/// Armour from head to foot at the hero's left, the weapon and jewellery at the right.
constexpr SlotLook kSlotLooks[kEquipmentSlotCount] = {
    {"slot_head", false, 0},    {"slot_chest", false, 1}, {"slot_pants", false, 3},
    {"slot_necklace", true, 1}, {"slot_hands", false, 2}, {"slot_boots", false, 4},
    {"slot_ring", true, 2},     {"slot_ring", true, 3},   {"slot_weapon", true, 0},
};

Key<int> SlotKey(int hero, int slot) {
    return keys::HeroItem[hero * kEquipmentSlotCount + slot];
}

}  // namespace

void Equipment::Build() {
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
        const SlotLook& look = kSlotLooks[slot];
        const auto place = kit::At(kit::kBottom, look.onTheRight ? 131 : -131, 254 - 56 * look.row, 50, 50);
        slots_[slot] = &kit::ItemSlot(*gm.heroesHall->panel().middle, {}, place, {"EquipmentSlot_OnClick", slot});
        slots_[slot]->emptySprite = look.silhouette;
        slots_[slot]->object().Add<DragDrop>(gm, DragDrop::Kind::Equipment, slot);
    }
    actions().Register("EquipmentSlot_OnClick", [this](int slot) {
        const int hero = gm.heroesHall->gosterilenHeroIndeksi();
        if (slot >= 0 && slot < kEquipmentSlotCount && ItemAt(hero, slot)) {
            gm.sounds->OynatButonSesi();
            gm.itemDetails->AyarlaItemDetailsPanel_2(hero, slot);
        }
    });
}

void Equipment::YukleEquipmentlar() {
    const int hero = gm.heroesHall->gosterilenHeroIndeksi();
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
        slots_[slot]->object().name = fmt::format("Hero_{}_Item_{}", hero, slot);
        ShowItem(*slots_[slot], ItemAt(hero, slot));
    }
}

const Item* Equipment::ItemAt(int hero, int slot) const {
    return platform().assets.Get<ItemCatalogue>().Find(saves.Get(SlotKey(hero, slot)));
}

WornItems Equipment::WornBy(int hero) const {
    WornItems worn{};
    for (int slot = 0; slot < kEquipmentSlotCount; ++slot) worn[slot] = ItemAt(hero, slot);
    return worn;
}

std::optional<Notice> Equipment::EquipRefusal(const Item& item, int hero, int slot) const {
    if (!gm.heroes->Owns(hero)) return Notice::HeroLocked;
    if (!Fits(item, hero, slot)) return Notice::WrongItemSlot;
    return std::nullopt;
}

void Equipment::GiyItemi(int hero, int slot, int inventorySlot) {
    const Item* item = gm.inventory->ItemAt(inventorySlot);
    if (!item) return;
    if (const std::optional<Notice> refusal = EquipRefusal(*item, hero, slot)) return gm.texts->Show(*refusal);
    Exchange(hero, slot, inventorySlot);
}

void Equipment::CikarItemi(int hero, int slot, int inventorySlot) {
    if (!ItemAt(hero, slot)) return;
    const Item* replacement = gm.inventory->ItemAt(inventorySlot);
    if (replacement && !Fits(*replacement, hero, slot)) return gm.texts->Show(Notice::WrongItemSlot);
    Exchange(hero, slot, inventorySlot);
}

void Equipment::Exchange(int hero, int slot, int inventorySlot) {
    const int takenOff = saves.Get(SlotKey(hero, slot));
    GuncelleSlottakiItem(hero, slot, saves.Get(keys::Inventory[inventorySlot]));
    gm.inventory->Put(inventorySlot, takenOff);
    gm.inventory->KontrolEtKutuYeniDusmusMu(inventorySlot);
    gm.sounds->Play("item_equip");
    gm.itemDetails->CloseItemDetails();
}

void Equipment::GuncelleSlottakiItem(int hero, int slot, int itemID) {
    saves.Set(SlotKey(hero, slot), itemID);
    gm.heroes->GuncelleHeroItemStatlari(hero);
    YukleEquipmentlar();
}

}  // namespace hm

/*
 * Lays out the item details window and returns pointers to the widgets that ItemDetails fills. The
 * name and picture are at the top, the stat rows below them, and the buttons at the bottom.
 * Whatever depends on the item is left for ItemDetails::Show.
 */
#include "heroes/item_details_panel.h"

#include "heroes/item_widgets.h"

namespace hm {

using kit::Across, kit::At, kit::Loc;

ItemDetailsPanel BuildItemDetailsPanel(Object& parent) {
    ItemDetailsPanel panel;
    auto& window = kit::Window(parent, "pnlItemDetails", kit::Fill(), {}, "CloseItemDetails", kit::Modal::No);
    panel.pnlItemDetails = &window;

    auto& nameplate = kit::Plaque(window, "nameplate", Across(kit::kTop, -38, 42, 17));
    panel.txtItemName = &kit::Outlined(nameplate, "txtItemName", kit::Fill(8, 3, 12, 3));
    window.close->SetPlace(At(kit::kTopRight, -14, -12, 36, 36));
    // The nameplate was added after the window's own close button, so the button is moved behind
    // it in the sibling order.
    window.close->object().SetAsLastSibling();

    panel.picture = &kit::ItemSlot(window, "imgItem", At(kit::kTopLeft, 58, -99, 72, 72));
    panel.txtItemRarity = &kit::Outlined(window, "txtItemRarity", At(kit::kTop, 41, -83, 114, 24)).Sized(17);
    panel.txtItemClass = &kit::IconValue(window, "txtItemClass", At(kit::kTop, 43, -112, 110, 26), {}).Sized(14);
    // IconValue hands back only its label, so the icon is looked up under the parent they share.
    panel.classIcon = panel.txtItemClass->object().parent()->Find("icon")->Get<ui::Image>();

    auto& list = kit::Inset(window, "stats", Across(kit::kTop, -187, 96, 21));
    for (int stat = 0; stat < kStatCount; ++stat) {
        const std::string name = "txtItemStat_" + std::to_string(stat);
        // Each row starts at the same spot, and ItemDetails::ShowStats spreads out the ones it
        // needs. The order is that of kStatLooks, which StatOf follows too.
        panel.stats.push_back(&kit::IconValue(list, name, At(0, 0, 180, 19), kStatLooks[stat].icon).Sized(14));
    }

    // Equip and unequip share this place, since Show activates only one of them.
    const auto upper = At(kit::kBottom, 0, 80, 194, 40);
    panel.btnEquipItem =
        &kit::IconTextButton(window, "btnEquipItem", upper, "equip", Loc("Equip"), "EquipItem", kit::Tone::Green);
    panel.btnUnequipItem =
        &kit::IconTextButton(window, "btnUnequipItem", upper, "unequip", Loc("Unequip"), "UnequipItem");
    auto& disenchant = kit::Button(window, "btnDisenchant", At(kit::kBottom, 0, 38, 194, 38), Loc("Disenchant"),
                                   "DisenchantItem", kit::Tone::Purple);
    // The label gives up room for the gem and the amount, which are placed from the right edge.
    disenchant.label->Sized(14).SetPlace(kit::Fill(8, 3, 78, 6));
    kit::Icon(disenchant, "gem", At(kit::kRightEdge, -64, 1.5f, 22, 22), "gem");
    panel.txtDisenchantGems = &kit::Number(disenchant, "txtDisenchantGems", At(kit::kRightEdge, -29, 1.5f, 46, 24));
    panel.btnDisenchant = &disenchant;
    return panel;
}

}  // namespace hm

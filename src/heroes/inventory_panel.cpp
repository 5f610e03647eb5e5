/*
 * Creates the widgets of the inventory window: a row of tabs with the close button, and a group of
 * item slots for each page. The buttons only carry action names, which Inventory registers, and
 * the returned pointers let it draw.
 */
#include "heroes/inventory_panel.h"

#include <fmt/core.h>

#include "heroes/inventory.h"
#include "presentation/kit/kit.h"

namespace hm {

using kit::At;

InventoryPanel BuildInventoryPanel(Object& parent) {
    InventoryPanel panel;
    auto& window = kit::Window(parent, "pnlInventory", kit::Fill(), {}, {}, kit::Modal::No);
    panel.pnlInventory = &window;
    // Four columns for three tabs; the last cell, index 3, goes to the close button.
    const kit::Grid tabs{.columns = 4, .cell = {47, 38}, .gap = {4, 4}, .offset = {0, -16}};
    const kit::Grid cells{.columns = 4, .cell = {47, 47}, .gap = {4, 4}, .offset = {0, -61}};
    kit::CloseButton(window, "btnCloseInventory", tabs[Inventory::kPageCount], "CloseInventory");

    for (int page = 0; page < Inventory::kPageCount; ++page) {
        const int number = page + 1;
        auto& tab = kit::Tab(window, fmt::format("imgBtnTab_{}", number), tabs[page], std::to_string(number),
                             fmt::format("OpenTab_{}", number));
        tab.label->Sized(18);
        // One group per page, so that OpenTab can show or hide its slots together.
        auto& slots = kit::Group(window, fmt::format("inventoryTab_{}", number));
        panel.pages.push_back({&slots, &tab, &kit::Icon(tab, "lock", At(kit::kBottomRight, -8, 10, 20, 20), "lock"),
                               &kit::RedDot(tab, "newMark")});

        for (int index = 0; index < Inventory::kPageSize; ++index) {
            const std::string name = fmt::format("Inventory_{}_{}", page, index);
            auto& slot =
                kit::ItemSlot(slots, name, cells[index], {fmt::format("InventorySlot_OnClick_{}", page), index});
            // Added page by page, so that the position in the vector is the slot number, page * 20
            // + index.
            panel.slots.push_back({&slot, &kit::Icon(slot, "classIcon", At(kit::kBottomLeft, 9, 9, 17, 17)),
                                   &kit::RedDot(slot, name + "_new")});
        }
    }
    return panel;
}

}  // namespace hm

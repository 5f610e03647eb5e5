#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

struct InventorySlotWidgets {
    kit::SlotWidget* slot = nullptr;
    ui::Image* classIcon = nullptr;
    ui::Image* newMark = nullptr;
};

struct InventoryPageWidgets {
    ui::Widget* slots = nullptr;
    kit::TabWidget* tab = nullptr;
    ui::Image* lock = nullptr;
    /// Shown while a slot of the page has a new item.
    ui::Image* newMark = nullptr;
};

struct InventoryPanel {
    kit::WindowWidget* pnlInventory = nullptr;
    std::vector<InventoryPageWidgets> pages;
    std::vector<InventorySlotWidgets> slots;
};

/// It fills its parent, and starts hidden.
InventoryPanel BuildInventoryPanel(Object& parent);

}  // namespace hm

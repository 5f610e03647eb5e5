#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

struct ItemDetailsPanel {
    kit::WindowWidget* pnlItemDetails = nullptr;
    ui::Label* txtItemName = nullptr;
    kit::SlotWidget* picture = nullptr;
    ui::Label* txtItemRarity = nullptr;
    ui::Image* classIcon = nullptr;
    ui::Label* txtItemClass = nullptr;
    /// The parent of each is its row.
    std::vector<ui::Label*> stats;
    kit::ButtonWidget* btnEquipItem = nullptr;
    kit::ButtonWidget* btnUnequipItem = nullptr;
    ui::Button* btnDisenchant = nullptr;
    ui::Label* txtDisenchantGems = nullptr;
};

/// It fills its parent, and starts hidden.
ItemDetailsPanel BuildItemDetailsPanel(Object& parent);

}  // namespace hm

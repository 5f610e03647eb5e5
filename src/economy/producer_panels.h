#pragma once

#include <vector>

#include "economy/producer_table.h"
#include "presentation/kit/widgets_fwd.h"
#include "state/save/saves.h"

/// The panels of the production buildings. They read the saved state as they are drawn, so nothing refreshes them.
namespace hm {

class GameManager;

struct ProducerPanel {
    ui::Widget* window = nullptr;
    /// For each building on it, the widget that collected icons fly from.
    std::vector<ui::Widget*> anchors;
};

/// The farm's or the hayloft's.
ProducerPanel BuildFarmsteadPanel(const GameManager& gm, Saves saves, const ProducerInfo& info);
ProducerPanel BuildGardenbedPanel(const GameManager& gm, Saves saves);
ProducerPanel BuildAlchemyLabPanel(const GameManager& gm, Saves saves);

}  // namespace hm

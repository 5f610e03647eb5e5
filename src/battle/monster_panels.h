#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

/// The list of all monsters, and the details of the chosen one.
struct MonsterPanels {
    struct Entry {
        ui::Label* level = nullptr;
        /// Covers the entry, and takes its taps, while the monster is locked.
        ui::Widget* curtain = nullptr;
    };

    ui::Widget* pnlMonsters = nullptr;
    /// By monster index.
    std::vector<Entry> entries;

    ui::Widget* pnlMonsterDetails = nullptr;
    ui::Image* picture = nullptr;
    ui::Label* name = nullptr;
    ui::Label* level = nullptr;
    ui::Label* gold = nullptr;
    ui::Label* gems = nullptr;
    ui::Label* workers = nullptr;
};

MonsterPanels BuildMonsterPanels(Object& canvas);

}  // namespace hm

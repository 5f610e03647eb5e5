#pragma once

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;
class Saves;
class Wallet;

/// A card for each troop, and three sheets that can take the cards' place. It keeps itself up to date.
struct TroopsPanel {
    ui::Widget* pnlTroops = nullptr;
    ui::Widget* pnlArrows = nullptr;
    ui::Widget* pnlSpells = nullptr;
    ui::Widget* TroopsDetails = nullptr;
};

TroopsPanel BuildTroopsPanel(Object& canvas, Saves saves, const Wallet& wallet);

}  // namespace hm

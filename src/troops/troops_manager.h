#pragma once

#include "state/concern.h"
#include "troops/troop.h"
#include "troops/troops_panel.h"

namespace hm {

/// The six troop levels, their upgrades for gold, and the panel that sells them.
class TroopsManager : public Concern {
public:
    using Concern::Concern;

    void Upgrade(Troop troop);

private:
    void Build() override;
    void Announce(Troop troop, int newLevel) const;
    /// Shows one of the panel's three sheets in place of the others, or hides it if it is the one shown.
    void Toggle(ui::Widget& sheet);
    void HideSheets();

    TroopsPanel panel_;
};

}  // namespace hm

#pragma once

#include <array>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"
#include "troops/troop.h"

namespace hm {

/// Sends troops out through the gate, for courage.
class Deployment : public Concern {
public:
    using Concern::Concern;

    /// Does nothing without the courage, or outside an undecided battle.
    void Send(Troop troop);
    /// How many on the field do not belong to the garrison.
    int GetirCakiliOlmayanAskerSayisi() const;
    /// Whether fewer than the most that may be out are out.
    bool HasRoomOnTheField() const;

private:
    void Build() override;
    void Update() override;

    /// In the order of `kMeleeTroops`.
    std::array<kit::ButtonWidget*, kMeleeTroops.size()> buttons_{};
};

}  // namespace hm

#pragma once

#include <vector>

#include "castle/stance_table.h"
#include "economy/gem_unlock.h"
#include "state/concern.h"

namespace hm {

/// Sells the four castle stances and selects one.
class Stances : public Concern {
public:
    using Concern::Concern;

    /// The bonuses in force: those of the selected stance, or none.
    StanceBonuses bonuses() const { return inForce_ ? SelectedStanceBonuses(saves) : StanceBonuses{}; }

private:
    void Build() override;
    void Yukle() override { YukleCastlePanel(); }
    /// Puts the saved selection in force.
    void YukleCastlePanel();
    /// Withdraws the bonuses until the next selection or load. What is selected stays saved.
    void ResetleCastleStancelari();
    /// Selects the stance if it is bought, and otherwise offers it.
    void Choose(int index);
    void Unlock(int index);
    void Select(int index);

    /// In the order of `kStances`.
    std::vector<GemUnlock> unlocks_;
    bool inForce_ = false;
};

}  // namespace hm

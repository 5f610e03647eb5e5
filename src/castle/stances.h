#pragma once

#include <vector>

#include "economy/gem_unlock.h"
#include "state/concern.h"

namespace hm {

/// Sells the four castle stances and selects one. Its bonuses are read with `SelectedStanceBonuses`.
class Stances : public Concern {
public:
    using Concern::Concern;

private:
    void Build() override;
    /// Selects the stance if it is bought, and otherwise offers it.
    void Choose(int index);
    void Unlock(int index);
    void Select(int index);

    /// In the order of `kStances`.
    std::vector<GemUnlock> unlocks_;
};

}  // namespace hm

#pragma once

#include <array>

#include "state/concern.h"
#include "troops/troop.h"

namespace hm {

class ArcherManager;
class MageManager;

/// The archers and wizards on the wall.
class WallUnits : public Concern {
public:
    using Concern::Concern;

    /// Filled from the first slot without gaps.
    std::array<Handle<ArcherManager>, 7> archers;
    std::array<Handle<MageManager>, 6> wizards;

    /// Each gives every unit of its kind the value that the saved levels, talents and heroes make due now.
    void SetArchersAttackSpeed() {}
    void SetWizardsAttackSpeed() {}
    void SetArchersRange() {}
    void SetWizardsRange() {}
    void SetArchersDamage() {}
    void SetWizardsDamage() {}
};

}  // namespace hm

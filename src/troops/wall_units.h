#pragma once

#include <array>
#include <vector>

#include "state/concern.h"
#include "troops/troop.h"

namespace hm {

class ArcherManager;
class MageManager;
class WallShooter;

/// The archers and wizards on the wall.
class WallUnits : public Concern {
public:
    using Concern::Concern;

    /// Filled from the first slot without gaps.
    std::array<Handle<ArcherManager>, 7> archers;
    std::array<Handle<MageManager>, 6> wizards;

    /// Adds and improves units until the wall matches the troop's level, and gives them all their stats.
    void Grow(Troop troop);
    /// Each stands the units of its kind on the present wall's walkway.
    void SetArchersPositions() { SetPositions(Troop::Archer); }
    void SetWizardsPositions() { SetPositions(Troop::Wizard); }

    /// Each gives every unit of its kind the value that the saved levels, talents and heroes make due now.
    void SetArchersAttackSpeed() { SetAttackSpeed(Troop::Archer); }
    void SetWizardsAttackSpeed() { SetAttackSpeed(Troop::Wizard); }
    void SetArchersRange() { SetRange(Troop::Archer); }
    void SetWizardsRange() { SetRange(Troop::Wizard); }
    void SetArchersDamage() { SetDamage(Troop::Archer); }
    void SetWizardsDamage() { SetDamage(Troop::Wizard); }

    /// In the order of their slots.
    std::vector<WallShooter*> Units(Troop troop) const;

private:
    void Yukle() override;
    void Create(Troop troop, int slot, const std::string& id);
    void SetPositions(Troop troop);
    void SetAttackSpeed(Troop troop);
    void SetRange(Troop troop);
    void SetDamage(Troop troop);
};

}  // namespace hm

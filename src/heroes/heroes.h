#pragma once

#include "state/concern.h"

namespace hm {

/// The twelve heroes: their levels and their places.
class Heroes : public Concern {
public:
    using Concern::Concern;

    /// Puts every owned melee hero on the field anew, at full health and wearing its items.
    void YukleMeleeHerolar() {}
    /// Moves the ranged heroes onto the wall that now stands.
    void SetRangedHeroesPositions() {}
};

}  // namespace hm

#pragma once

#include "platform/core/math.h"
#include "state/concern.h"
#include "troops/troop.h"

namespace hm {

class FriendlySwordsmanManager;

/// The melee units stationed before the gate.
class Garrison : public Concern {
public:
    using Concern::Concern;

    /// Replaces whatever is left of the garrison with a fresh one, as the levels, talents and stance now give it.
    void Rebuild() {}
    /// Follows a level that has just been bought.
    void Grow(Troop troop);
    /// Gives every unit of the troop on the field, stationed or sent, the damage that is due now.
    void RefreshDamage(Troop) {}
    /// Makes a troop that is sent out for courage, with its tier and all its stats.
    FriendlySwordsmanManager& CreateSentTroop(Troop troop, Vec3 position);
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The damage and cooldown of the ballistas and catapults.
class SiegeUpgrades : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

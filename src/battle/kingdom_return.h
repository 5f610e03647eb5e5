#pragma once

#include "state/concern.h"

namespace hm {

/// Puts everything back after a battle.
class KingdomReturn : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

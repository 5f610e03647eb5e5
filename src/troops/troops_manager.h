#pragma once

#include "state/concern.h"

namespace hm {

/// The troop levels and their upgrades.
class TroopsManager : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

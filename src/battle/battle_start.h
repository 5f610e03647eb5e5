#pragma once

#include "state/concern.h"

namespace hm {

/// Starts a day, an endless run or a monster hunt.
class BattleStart : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The game speed, the pause and leaving a battle.
class BattleSpeed : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// What the battle's rules share: which battle runs, and who is on the field.
class BattleState : public Concern {
public:
    using Concern::Concern;

    /// From a battle's start until the return to the kingdom; it includes the time on the result panel.
    bool inBattle = false;
};

}  // namespace hm

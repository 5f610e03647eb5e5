#pragma once

#include "state/concern.h"

namespace hm {

/// The choice of a monster to hunt.
class MonsterHunt : public Concern {
public:
    using Concern::Concern;

    /// Lifts the curtain of every monster whose forerunner has been beaten.
    void YukleMonsterPerdeleri() {}
};

}  // namespace hm

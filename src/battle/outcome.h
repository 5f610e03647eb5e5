#pragma once

#include "state/concern.h"

namespace hm {

/// Decides a won or lost battle and pays its rewards.
class Outcome : public Concern {
public:
    using Concern::Concern;

    void HasarVerKapiya(float /*hasar*/) {}
    void KazanMonsterHunt() {}
};

}  // namespace hm

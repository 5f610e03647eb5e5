#pragma once

#include "state/concern.h"

namespace hm {

/// The melee units stationed before the gate.
class Garrison : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

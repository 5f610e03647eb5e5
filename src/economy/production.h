#pragma once

#include "state/concern.h"

namespace hm {

/// The tick that credits real time to buildings and countdowns.
class Production : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

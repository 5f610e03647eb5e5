#pragma once

#include "state/concern.h"

namespace hm {

/// The gate and its hit points.
class Gate : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

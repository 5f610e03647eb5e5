#pragma once

#include "state/concern.h"

namespace hm {

/// Sends troops out through the gate.
class Deployment : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// Daily deals and free timed rewards.
class DailyDeals : public Concern {
public:
    using Concern::Concern;

    void AdvanceCountdowns(float /*hours*/) {}
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The hired goblin assistant.
class Goblin : public Concern {
public:
    using Concern::Concern;

    /// A hired goblin drops its collecting and hides for a battle, and comes back afterwards.
    void SetShown(bool /*shown*/) {}

    /// What one hire costs in gems, and how many days it lasts.
    static constexpr int kPrice = 1500;
    static constexpr int kDays = 5;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The courage points that pay for troops, and their pick-ups.
class Courage : public Concern {
public:
    using Concern::Concern;

    /// Leaves a pick-up on the ground below that point.
    void DropLoot(Vec3 /*position*/) {}
};

}  // namespace hm

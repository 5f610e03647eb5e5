#pragma once

#include "state/concern.h"

namespace hm {

/// The skills that help the player's own units.
class SupportSkills : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

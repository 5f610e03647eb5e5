#pragma once

#include "state/concern.h"

namespace hm {

/// The skills that strike enemies.
class AreaSkills : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

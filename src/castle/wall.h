#pragma once

#include "state/concern.h"

namespace hm {

/// The wall's level and its upgrade.
class Wall : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The archers and wizards on the wall.
class WallUnits : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// Health and mana potions.
class Potions : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The player's three pages of items.
class Inventory : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

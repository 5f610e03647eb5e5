#pragma once

#include "state/concern.h"

namespace hm {

/// Shows an item and equips, unequips or disenchants it.
class ItemDetails : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

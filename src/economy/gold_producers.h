#pragma once

#include "state/concern.h"

namespace hm {

/// The farm, the hayloft and the garden beds.
class GoldProducers : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The twelve heroes: their levels and their places.
class Heroes : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

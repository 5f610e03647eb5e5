#pragma once

#include "state/concern.h"

namespace hm {

/// Opens chests.
class Chests : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

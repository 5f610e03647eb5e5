#pragma once

#include "state/concern.h"

namespace hm {

/// The two alchemy labs.
class AlchemyLabManager : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

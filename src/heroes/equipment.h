#pragma once

#include "state/concern.h"

namespace hm {

/// What each hero wears.
class Equipment : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

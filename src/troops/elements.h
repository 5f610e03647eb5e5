#pragma once

#include "state/concern.h"

namespace hm {

/// The arrow and bolt elements.
class Elements : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

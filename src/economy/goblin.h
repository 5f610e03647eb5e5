#pragma once

#include "state/concern.h"

namespace hm {

/// The hired goblin assistant.
class Goblin : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

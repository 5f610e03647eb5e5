#pragma once

#include "state/concern.h"

namespace hm {

/// The mana that pays for skills.
class Mana : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

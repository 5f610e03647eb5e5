#pragma once

#include "state/concern.h"

namespace hm {

/// The four castle stances and their bonuses.
class Stances : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The four talent trees.
class TalentScreen : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

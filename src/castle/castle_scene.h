#pragma once

#include "state/concern.h"

namespace hm {

/// The buildings that the wall level decides.
class CastleScene : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

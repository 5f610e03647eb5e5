#pragma once

#include "state/concern.h"

namespace hm {

/// The talent levels and their purchase.
class TalentManager : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

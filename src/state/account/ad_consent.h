#pragma once

#include "state/concern.h"

namespace hm {

/// Asks for and keeps the player's advertising consent.
class AdConsent : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The special offers and their three slots.
class SpecialOffers : public Concern {
public:
    using Concern::Concern;

    void AktiflestirSpecialOffer(int /*specialOfferIDsi*/) {}

    void AdvanceCountdowns(float /*hours*/) {}
    bool OpenWaitingOffer() { return false; }
};

}  // namespace hm

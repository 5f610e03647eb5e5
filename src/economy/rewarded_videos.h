#pragma once

#include "platform/ui/place.h"
#include "state/concern.h"

namespace hm {

/// Pays for rewarded videos.
class RewardedVideos : public Concern {
public:
    using Concern::Concern;

    void BuildVictoryBonus(Object& /*parent*/, const ui::Place& /*place*/) {}
    void OfferVictoryBonus() {}
    void HideVictoryBonus() {}
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// Pays for rewarded videos.
class RewardedVideos : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The ten-day reward track.
class DayTrack : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

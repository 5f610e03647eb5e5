#pragma once

#include "state/concern.h"

namespace hm {

/// Sends the saved state to the player's cloud record.
class CloudUpload : public Concern {
public:
    using Concern::Concern;
};

}  // namespace hm

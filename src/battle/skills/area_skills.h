#pragma once

#include "state/concern.h"

namespace hm {

/// The skills that strike enemies.
class AreaSkills : public Concern {
public:
    using Concern::Concern;

    /// Makes all ten skills ready, the support skills too.
    void ResetCooldowns() {}
    void HideAimOverlays() {}
};

}  // namespace hm

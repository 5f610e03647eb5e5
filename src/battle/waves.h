#pragma once

#include "state/concern.h"

namespace hm {

/// Feeds a battle with enemies.
class Waves : public Concern {
public:
    using Concern::Concern;

    void KontrolEtWaveKazanildiMi() {}
};

}  // namespace hm

#pragma once

#include "state/concern.h"

namespace hm {

/// The three daily quests.
class DailyQuests : public Concern {
public:
    using Concern::Concern;

    void KontrolEtGunlukDusmanOldurmeGorevi() {}

    void AdvanceCountdowns(float /*hours*/) {}
    void KontrolEtGunlukDayKazanmaGorevi() {}
    void KontrolEtGunlukChestAcmaGorevi() {}
};

}  // namespace hm

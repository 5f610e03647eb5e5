#pragma once

#include "state/concern.h"

namespace hm {

/// The five achievement lines.
class QuestManager : public Concern {
public:
    using Concern::Concern;

    void KontrolEtDusmanDusmanOldurmeQuest() {}

    void KontrolEtWorkerDropQuest() {}

    void KontrolEtDayQuest() {}
    void KontrolEtMonsterOldurmeQuest() {}
    void KontrolEtEndlessWaveQuest() {}
    void KapaQuestsPanel() {}
};

}  // namespace hm

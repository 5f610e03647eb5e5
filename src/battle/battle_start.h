#pragma once

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

/// Starts a day, an endless run or a monster hunt. During a battle, none of them does anything.
class BattleStart : public Concern {
public:
    using Concern::Concern;

    /// With a full inventory it first warns, and starts only when called again while the warning shows.
    void StartNextDay();
    void StartEndlessMode();
    /// Hunts the monster whose details are open.
    void StartMonsterHunt();

private:
    void Build() override;
    void KapaInventoryDoluUyariPanel();
    /// What every kind of battle begins with.
    void Begin();

    kit::DialogWidget* pnlInventoryDoluUyari = nullptr;
};

}  // namespace hm

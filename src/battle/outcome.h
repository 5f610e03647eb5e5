#pragma once

#include "battle/result_panels.h"
#include "state/concern.h"

namespace hm {

/// Decides a won or lost battle, pays its rewards and shows the result. A battle is decided once: from then on, and
/// between battles, none of these does anything.
class Outcome : public Concern {
public:
    using Concern::Concern;

    /// Every blow at the gate comes through here. The battle is lost with the gate's last hit point.
    void HasarVerKapiya(float gelenHasar);
    void KazanWave();
    /// Called at the monster's death, before its level is raised.
    void KazanMonsterHunt();
    /// Ends the battle as lost, but keeps the streak of strong wins.
    void GiveUp();

    /// Whether the result on show is a victory.
    bool won() const;
    void HideResult();

private:
    void Build() override;

    void WinEndlessWave();
    void KazanDay();
    void SetDifficulty();
    /// Grades the gate and pays the stars' share of that gold.
    VictoryReport Grade(int gold, int workers);
    void ShowVictory(const VictoryReport& report);

    void KaybetDay(bool oyundanKendiMiCikti);
    void BitEndless();
    void KaybetMonsterHunt();
    void Lose(const LossPanel& panel, std::string_view fanfare);
    /// What every ending begins with.
    void Decide();
    float GateShare() const;

    VictoryPanel* pnlVictory = nullptr;
    LossPanel pnlDefeat;
    LossPanel pnlEndlessModeEnd;

    Saved<int> dayNo{saves, keys::dayNo};
    Saved<int> factionIndex{saves, keys::factionIndex};
    Saved<int> endlessWaveNo{saves, keys::endlessWaveNo};
    Saved<int> factionIndexEndless{saves, keys::factionIndexEndless};
    Saved<float> oyunZorlugu{saves, keys::oyunZorlugu};
    Saved<int> dayKazanmaSayisi{saves, keys::dayKazanmaSayisi};
    /// The streak: days won in a row with three stars.
    Saved<int> ardArdaIyiKazanmaSayisi{saves, keys::ardArdaIyiKazanmaSayisi};
    Saved<int> MonsterNo{saves, keys::MonsterNo};
};

}  // namespace hm

#pragma once

#include "battle/battle_rules.h"
#include "battle/monster_panels.h"
#include "state/concern.h"

namespace hm {

/// The choice of a monster to hunt.
class MonsterHunt : public Concern {
public:
    using Concern::Concern;

    /// -1 while none is chosen. The choice outlasts the hunt's start, with the level and the rewards that it had then.
    int seciliMonsterIndeksi() const { return chosen_; }
    int SeciliMonsterLeveli() const { return level_; }
    MonsterRewards rewards() const { return RewardsOfMonster(chosen_, level_); }
    std::string ChosenName() const;

    /// Lifts the curtain of the monster that follows a beaten one in its group.
    void KaldirMonsterPerdesi(int MonsterIndeksi);
    /// Keeps the choice.
    void HidePanels();
    void ClearChoice() { chosen_ = -1; }

private:
    void Build() override;
    void Yukle() override { YukleMonsterPerdeleri(); }

    /// Lifts the curtain of every monster whose forerunners have been beaten.
    void YukleMonsterPerdeleri();
    void OpenMonstersPanel();
    void CloseMonstersPanel();
    void OpenMonsterDetails(int secilmekUzereOlanMonsterIndeksi);
    void CloseMonsterDetails();

    MonsterPanels panels_;
    int chosen_ = -1;
    int level_ = 1;
};

}  // namespace hm

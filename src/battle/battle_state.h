#pragma once

#include <vector>

#include "state/concern.h"

namespace hm {

class EnemySwordsmanManager;
class FriendlySwordsmanManager;
class WallShooter;

/// What the battle's rules share: which battle runs, and who is on the field.
class BattleState : public Concern {
public:
    using Concern::Concern;

    /// From a battle's start until the return to the kingdom; it includes the time on the result panel.
    bool inBattle = false;
    /// The battle has been won or lost, and nothing can change that any more.
    bool decided = false;
    bool running() const { return inBattle && !decided; }

    /// With neither of them, the battle is a day's.
    bool isEndlessModeActive = false;
    bool isMonsterHuntActive = false;

    /// Who is alive on the field, in the order of their coming. A unit leaves its list the moment it dies.
    std::vector<Handle<EnemySwordsmanManager>> EnemyCharacterList;
    /// The garrison, the sent troops and the Warlock's minion.
    std::vector<Handle<FriendlySwordsmanManager>> FriendlyCharacterList;
    std::vector<Handle<FriendlySwordsmanManager>> meleeHeroes;
    std::vector<Handle<WallShooter>> rangedHeroes;

    /// What the running battle's kills have paid.
    int kazanilanToplamAltin = 0;
    int kazanilanToplamIsci = 0;

    /// Removes the troops and the melee heroes. Those on the wall stay.
    void OrtadanKaldirAskerler();
    /// Their missiles go with them, so that none lands in the next battle.
    void OrtadanKaldirDusmanlar();
};

}  // namespace hm

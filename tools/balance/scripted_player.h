#pragma once

#include <string>
#include <utility>
#include <vector>

#include "driver/game_driver.h"

namespace hm {

/// How a scripted player spends what the battles bring in.
enum class Spending {
    /// Upgrades nothing: shows where the game stops a player who only fights.
    None,
    /// Raises the wall and the cheapest troops, buys talents and unlocks heroes with the gems it wins.
    Sensible,
};

/// What one battle day came to.
struct DayRecord {
    int day = 0;
    bool won = false;
    int stars = 0;
    double seconds = 0;
    int gateLeft = 0;
    int gateMax = 0;
    int gold = 0;
    int gems = 0;
    int level = 0;
    int wall = 0;
    int troopLevelSum = 0;
    int heroes = 0;
};

/// Plays the game as a person would, only through what can be tapped and read on the screen, for tuning the game's
/// balance. It sends troops whenever courage allows, casts the skills that need no aim, drinks a health potion when
/// the gate is in danger, and between days spends by its `Spending`.
class ScriptedPlayer {
public:
    /// A fast player plays at one and a half times the speed, as the tutorial shows.
    ScriptedPlayer(GameDriver& game, Spending spending, bool fast) : game_(game), spending_(spending), fast_(fast) {}

    /// Fights the next day to its end and spends the spoils. Throws DriverError when the game cannot be played on.
    DayRecord PlayDay();
    /// Hunts the first monster once. True when it was beaten.
    bool HuntFirstMonster();

private:
    bool TryTap(const Action& action);
    int Number(std::string_view label);
    bool AwaitShown(std::string_view name);
    /// The gate's hit points and its maximum, as its bar reads.
    std::pair<int, int> Gate();
    void EnterBattleMode();
    void FightToTheEnd(DayRecord& record);
    void LeaveTheResult();
    void SpendTalentPoints();
    void UnlockHeroes();
    void SpendGold();
    int CheapestTroop();

    GameDriver& game_;
    Spending spending_;
    bool fast_;
    int nextTroop_ = 0;
};

}  // namespace hm

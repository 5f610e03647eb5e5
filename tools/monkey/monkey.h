#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "driver/game_driver.h"

namespace hm {

class GameManager;

/// Where a run begins: the saved state that is stored before the first launch.
enum class Beginning { NewPlayer, MidGame, EndGame };
std::string_view NameOf(Beginning beginning);

/// Plays the game like a careless child for a while: random taps, drags, typing, waits, trips away from the window,
/// restarts and quits, all through the real input path and seeded, so that a failing run repeats exactly.
///
/// After every gesture it checks what must always hold, and throws DriverError at the first breach:
/// - no stored number lies outside its key's range, and no purse of the battle has fallen below zero;
/// - the items in the inventory and on the heroes change only as the game hands them out: a chest may turn into an
///   item, an offer may give some, and a disenchant may take one;
/// - from wherever it stands, a day can still be started by taps alone (tried now and then, and at the end).
class Monkey {
public:
    Monkey(GameDriver& game, std::uint64_t seed);

    /// Stores the beginning's saved state. The game must be closed.
    void Prepare(Beginning beginning);
    /// Plays for this much simulated time, not counting the time away from the game.
    void Play(double seconds);

    /// Prints every gesture as it is made.
    bool verbose = false;

    /// Gestures made so far.
    long gestures() const { return gestures_; }
    /// Days begun by the check that a day can be begun.
    int daysProved() const { return daysProved_; }
    int restarts() const { return restarts_; }

private:
    using Items = std::map<int, int>;

    void Gesture();
    void TapControl();
    void TapAnywhere();
    /// The action of the control that a touch at that pixel would reach, or nothing.
    std::string ActionAt(Vec2 pixel);
    void Drag();
    void StepAway();
    void Relaunch();
    /// Starts a day by taps alone, from wherever the game stands, and then goes on from there.
    void ProveADayCanStart();
    /// Taps the most helpful control on the way to a new day. False when none is within reach.
    bool TapTowardsADay();

    void Check();
    void CheckNumbers();
    void CheckItems();
    /// Forgets the items that the game held, for a game that now holds another player's.
    void TakeStock();

    GameManager& gm();
    double Uniform(double low, double high);
    bool Chance(double probability) { return Uniform(0, 1) < probability; }
    void Note(std::string what);

    GameDriver& game_;
    std::uint64_t state_;
    long gestures_ = 0;
    int daysProved_ = 0;
    int restarts_ = 0;
    double away_ = 0;
    /// The action of the control last tapped, which may explain a change of items.
    std::string lastAction_;
    Items items_;
    const void* stockTakenFrom_ = nullptr;
    /// The last gestures, for the report of a breach.
    std::deque<std::string> trail_;
};

}  // namespace hm

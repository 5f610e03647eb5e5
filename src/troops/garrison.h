#pragma once

#include <vector>

#include "state/concern.h"
#include "troops/troop.h"

namespace hm {

class FriendlySwordsmanManager;
struct TroopStats;

/// The melee units stationed before the gate. A unit takes its stats when it is made, so talents and stances reach
/// the garrison at its next build.
class Garrison : public Concern {
public:
    using Concern::Concern;

    /// Replaces whatever is left of the garrison with a fresh one, as the levels, talents and stance now give it.
    void Rebuild();
    /// Follows a level that has just been bought.
    void Grow(Troop troop);
    /// Gives every unit of the troop on the field, stationed or sent, the damage that is due now.
    void RefreshDamage(Troop troop);
    /// Makes a troop that is sent out for courage, with its tier and all its stats.
    FriendlySwordsmanManager& CreateSentTroop(Troop troop, Vec3 position);

    /// The troop's stationed units, in the order of the battle's list.
    std::vector<FriendlySwordsmanManager*> Stationed(Troop troop) const;

private:
    void Yukle() override { Rebuild(); }
    void DestroyCakiliTroops();
    /// Makes a unit of the garrison's present tier, with its hit points and damage.
    FriendlySwordsmanManager& Station(Troop troop, Vec3 post);
    void Improve(Troop troop);
    TroopStats StatsOf(Troop troop, const FriendlySwordsmanManager& unit) const;
    void SetHealthAndDamage(Troop troop, FriendlySwordsmanManager& unit) const;
    /// Sets the stats that only talents change.
    void Train(Troop troop, FriendlySwordsmanManager& unit) const;
    Vec3 Post(Troop troop, int slot) const;
};

}  // namespace hm

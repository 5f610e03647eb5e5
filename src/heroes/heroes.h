#pragma once

#include "state/concern.h"

namespace hm {

class Unit;
struct HeroStats;
struct Place;

/// The twelve heroes: their levels, and their units on the field and on the wall. See hero_roster.h for who they are.
class Heroes : public Concern {
public:
    using Concern::Concern;

    /// 0 while the hero is locked.
    int LevelOf(int hero) const;
    bool Owns(int hero) const { return LevelOf(hero) > 0; }
    /// What its level and its items make of it.
    HeroStats StatsOf(int hero) const;
    /// Null while the hero is locked or has fallen.
    Unit* BulAitOlduguHeroyu(int hero) const;

    /// Unlocks a hero or gives it its next level. The caller has taken the price.
    void RaiseLevel(int hero);
    /// Gives the hero's unit the stats that are due now. A change of its maximum heals it.
    void GuncelleHeroItemStatlari(int hero);

    /// Puts every owned melee hero on the field anew, at full health and wearing its items.
    void YukleMeleeHerolar();
    /// Moves the ranged heroes onto the wall that now stands.
    void SetRangedHeroesPositions();

private:
    void Build() override;
    void Yukle() override;
    void YukleRangedHerolar();
    /// One of the six heroes' places on the wall that now stands.
    Place BelirleRangedHeroPozisyonuIndekseGore(int index) const;
    Place PostOf(int hero) const;
    void SendToPost(int hero);
    void StrengthenTroopsOf(int hero);
};

}  // namespace hm

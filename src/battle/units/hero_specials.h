#pragma once

#include "battle/units/friendly_swordsman_manager.h"

namespace hm {

/// The chance, in percent, that an attack of a hero of that level sets off its special.
constexpr int SpecialChance(int heroLevel) {
    return heroLevel < 42 ? 2 * heroLevel + 17 : 100;
}

/// A hero's special attack, rolled for once in each of its attacks. It keeps the level that the hero had when it was
/// placed.
class SpecialAttack : public Component {
public:
    SpecialAttack(GameManager& manager, Unit& hero) : gm(manager), hero_(hero) {}

protected:
    void Awake() override;
    void Start() override;
    virtual void SpecialAttackEvent() = 0;
    bool Roll() const;
    /// A saved amount of damage or healing.
    float Amount(Key<int> key) const;

    GameManager& gm;
    int heroLevel = 0;

private:
    Unit& hero_;
};

/// The special attack of a hero who fights on the field.
class MeleeSpecialAttack : public SpecialAttack {
public:
    MeleeSpecialAttack(GameManager& manager, FriendlySwordsmanManager& melee)
        : SpecialAttack(manager, melee), hero(melee) {}

protected:
    FriendlySwordsmanManager& hero;
};

/// Life steal: the Dark Knight heals himself.
class DarkKnightSpecialAttackManager : public MeleeSpecialAttack {
public:
    using MeleeSpecialAttack::MeleeSpecialAttack;

private:
    void SpecialAttackEvent() override;

    const float LifeStealMiktari = Amount(keys::DarkKnightLifeStealMiktari);
};

/// An aura that hurts every enemy around the Paladin five times. One runs at a time.
class PaladinSpecialAttackManager : public MeleeSpecialAttack {
public:
    using MeleeSpecialAttack::MeleeSpecialAttack;

private:
    void SpecialAttackEvent() override;
    Routine SpecialAttackHasarVerEnum();

    const float SpecialAttackHasari = Amount(keys::PaladinSpecialAttackHasari);
    bool specialAttackAktifMi = false;
};

/// A heavy blow on top of the Berserker's own.
class BerserkerSpecialAttackManager : public MeleeSpecialAttack {
public:
    using MeleeSpecialAttack::MeleeSpecialAttack;

private:
    void SpecialAttackEvent() override;

    const float SpecialAttackHasari = Amount(keys::BerserkerSpecialAttackHasari);
};

/// The Warlock summons a minion for ten seconds, and no other before those are over.
class WarlockSpecialAttackManager : public SpecialAttack {
public:
    using SpecialAttack::SpecialAttack;

private:
    void SpecialAttackEvent() override;
    Routine HazirlaMinionEnum(Handle<FriendlySwordsmanManager> minion);

    bool minionCiktiMi = false;
};

}  // namespace hm

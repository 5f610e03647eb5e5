/*
 * Gives heroes a special effect on top of their normal attacks. An animation event on the hero's
 * animator calls SpecialAttackEvent, where each subclass checks its own conditions, rolls against
 * the hero's level and then acts. The Paladin's aura and the Warlock's minion last a while, so
 * each runs as a routine with a flag that blocks a second one.
 */
#include "battle/units/hero_specials.h"

#include "battle/battle_state.h"
#include "battle/units/combat.h"
#include "battle/units/unit_factory.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/platform.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr int kAuraTicks = 5;
constexpr float kAuraRadius = 5;
constexpr Vec3 kMinionPlace{-117.11f, 0.5f, 23.47f};
constexpr float kMinionSeconds = 10;

}  // namespace

void SpecialAttack::Awake() {
    hero_.Anim->OnEvent("SpecialAttackEvent", [this] { SpecialAttackEvent(); });
}

void SpecialAttack::Start() {
    heroLevel = Saves(platform().preferences).Get(HeroLevelKey(hero_.heroIndex));
}

bool SpecialAttack::Roll() const {
    // Level 10 gives 37 percent and level 41 gives 99; from level 42 on the roll always succeeds.
    return platform().random.Percent() <= SpecialChance(heroLevel);
}

float SpecialAttack::Amount(Key<int> key) const {
    // Subclasses call this from their field initialisers, which works because the base constructor
    // has already set gm.
    return static_cast<float>(Saves(gm.platform().preferences).Get(key));
}

void DarkKnightSpecialAttackManager::SpecialAttackEvent() {
    if (!hero.Hedef || !Roll()) return;
    AttachEffect(hero.Hedef->object(), "life_steal");
    hero.Iyiles(LifeStealMiktari);
}

void PaladinSpecialAttackManager::SpecialAttackEvent() {
    if (specialAttackAktifMi || !hero.Hedef || !Roll()) return;
    AttachEffect(object(), "paladin_aura", kUp);
    StartRoutine(SpecialAttackHasarVerEnum());
}

Routine PaladinSpecialAttackManager::SpecialAttackHasarVerEnum() {
    specialAttackAktifMi = true;
    for (int tick = 0; tick < kAuraTicks; ++tick) {
        // The hero's position is read anew at each tick, so the aura follows him. It strikes at 0,
        // 1, 2, 3 and 4 seconds, and the flag clears at 5.
        DamageArea(gm, hero.position(), kAuraRadius, SpecialAttackHasari);
        co_await Wait(1);
    }
    specialAttackAktifMi = false;
}

void BerserkerSpecialAttackManager::SpecialAttackEvent() {
    if (!hero.Hedef || !Roll()) return;
    SpawnEffect(scene(), "berserker_blow", hero.position(), object().rotation());
    // The blow counts as a swordsman's in the triangle of unit types, whatever the hero's own
    // type.
    hero.Hedef->HasarAl(SpecialAttackHasari, UnitType::Swordsman);
    gm.sounds->Play("hero_berserker_blow");
}

void WarlockSpecialAttackManager::SpecialAttackEvent() {
    // A blow that lands after the battle is decided calls no minion, which would outlast the return to the kingdom.
    if (!gm.battle->running() || minionCiktiMi || !Roll()) return;
    FriendlySwordsmanManager& minion = CreateFriendly(gm, "minion", kMinionPlace);
    const auto level = static_cast<float>(heroLevel);
    // At level 10 the minion deals 69 damage and has 450 hit points.
    minion.karakterHasari = 5 * level + 19;
    minion.SetMaxHealth(25 * level + 200);
    SpawnEffect(scene(), "minion_summon", kMinionPlace * Vec3{1, 0, 1});
    StartRoutine(HazirlaMinionEnum(minion));
}

Routine WarlockSpecialAttackManager::HazirlaMinionEnum(Handle<FriendlySwordsmanManager> minion) {
    minionCiktiMi = true;
    co_await Wait(kMinionSeconds);
    minionCiktiMi = false;
    // Damage equal to its maximum sends the minion through the usual death, list and all. The
    // handle is empty if it fell earlier and its body is gone.
    if (minion) minion->HasarAl(minion->AzamiCan, UnitType::Untyped);
}

}  // namespace hm

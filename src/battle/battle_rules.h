#pragma once

#include <array>
#include <optional>

#include "heroes/item.h"

/// The numbers of a battle: how strong its enemies are, and what winning it pays.
namespace hm {

class Random;

inline constexpr int kWavesPerDay = 3;
inline constexpr int kEnemiesPerWave = 5;
inline constexpr int kKindsPerFaction = 13;
/// Every this many days bring a sure chest, gems and a new faction.
inline constexpr int kDaysPerTrack = 10;
inline constexpr int kTrackGems = 10;

/// The faction of a day or of an endless wave.
constexpr int FactionOf(int dayOrWave) {
    return dayOrWave % 40 / kDaysPerTrack;
}

/// How much the player's own army strengthens each enemy. Heroes count only beside at least one troop.
float FieldFactor(int troops, int meleeHeroes, int rangedHeroes);
float EndlessStrength(int endlessWaveNo);
float MonsterStrength(int MonsterNo, int monsterLevel);
/// What a won day adds to the difficulty; `streak` is the number of three-star wins in a row before it.
float DifficultyGain(float gateShare, int streak);

/// From 1 to 3, by what is left of the gate.
int StarsFor(float KapiCani, float azamiCan);
/// The gold that the stars add to a battle's own.
constexpr int StarBonus(int stars, int gold) {
    return stars == 3 ? gold / 5 : stars == 2 ? gold / 10 : 0;
}

/// The chest that a win drops, if any.
std::optional<Rarity> RollDayChest(Random& random, int dayNo, int chestDropRateLevel);
std::optional<Rarity> RollEndlessChest(Random& random, int chestDropRateLevel);

/// Monsters that are unlocked one after another.
struct MonsterGroup {
    int first;
    int count;
    int MonsterDerecesi;
    const char* nameKey;
};

inline constexpr int kMonsterCount = 24;
inline constexpr std::array<MonsterGroup, 3> kMonsterGroups{{
    {0, 11, 1, "MonsterGroupBeasts"},
    {11, 8, 2, "MonsterGroupHorrors"},
    {19, 5, 3, "MonsterGroupDragons"},
}};

struct MonsterRewards {
    int MonsterAltinOdulu = 0;
    int MonsterGemOdulu = 0;
    int MonsterWorkerOdulu = 0;

    bool operator==(const MonsterRewards&) const = default;
};

MonsterRewards RewardsOfMonster(int monsterIndex, int level);

}  // namespace hm

/*
 * Works out from plain numbers how strong enemies are, what stars and chests a win earns, and what
 * a hunted monster pays. The results depend on the arguments alone, except for chests, which draw
 * from the Random passed in. A tenth day goes straight to RollRarity, while other wins must first
 * pass a drop roll in RollChest.
 */
#include "battle/battle_rules.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/saturate.h"

namespace hm {
namespace {

/// The highest roll that gives each rarity; any higher one gives a common chest.
struct ChestOdds {
    int legendary;
    int epic;
    int rare;
};

constexpr ChestOdds kUsualOdds{2, 7, 30};
constexpr ChestOdds kTenthDayOdds{5, 20, 100};

Rarity RollRarity(Random& random, ChestOdds odds) {
    const int roll = random.Percent();
    if (roll <= odds.legendary) return Rarity::Legendary;
    if (roll <= odds.epic) return Rarity::Epic;
    return roll <= odds.rare ? Rarity::Rare : Rarity::Common;
}

std::optional<Rarity> RollChest(Random& random, int chance) {
    if (random.Percent() > chance) return std::nullopt;
    return RollRarity(random, kUsualOdds);
}

}  // namespace

// Ten troops with one melee and two ranged heroes give 1 + 0.01 * (10 + 4 + 4) = 1.18.
float FieldFactor(int troops, int meleeHeroes, int rangedHeroes) {
    return troops == 0 ? 1 : 1 + 0.01f * static_cast<float>(troops + 4 * meleeHeroes + 2 * rangedHeroes);
}

float EndlessStrength(int endlessWaveNo) {
    return 1 + 0.05f * static_cast<float>(endlessWaveNo);
}

float MonsterStrength(int MonsterNo, int monsterLevel) {
    return 1 + 0.05f * static_cast<float>(MonsterNo - 1) + 0.2f * static_cast<float>(monsterLevel - 1);
}

// With a gateShare of 1, a streak of 2 adds 0.05, one of 3 adds 0.1 and one of 5 adds 0.15.
float DifficultyGain(float gateShare, int streak) {
    const float gain = 0.05f * gateShare;
    return streak < 3 ? gain : (2 + 0.5f * static_cast<float>(streak - 3)) * gain;
}

int StarsFor(float KapiCani, float azamiCan) {
    if (KapiCani >= 0.8f * azamiCan) return 3;
    return KapiCani >= 0.5f * azamiCan ? 2 : 1;
}

std::optional<Rarity> RollDayChest(Random& random, int dayNo, int chestDropRateLevel) {
    if (dayNo % kDaysPerTrack == 0) return RollRarity(random, kTenthDayOdds);
    return RollChest(random, 25 + 2 * chestDropRateLevel);
}

std::optional<Rarity> RollEndlessChest(Random& random, int chestDropRateLevel) {
    return RollChest(random, 10 + chestDropRateLevel);
}

MonsterRewards RewardsOfMonster(int monsterIndex, int level) {
    constexpr std::int64_t kMostWorkers = 10;
    // The groups stand in ascending order, so the first whose end lies above the index is the
    // right one. monsterIndex must be below kMonsterCount.
    const MonsterGroup& group = *std::ranges::find_if(
        kMonsterGroups, [monsterIndex](const MonsterGroup& each) { return monsterIndex < each.first + each.count; });
    const int grade = group.MonsterDerecesi;
    // Index 12 at level 3 is the second of grade 2: 48 * 2 + 64 * 3 = 288 gold, 2 gems and 6
    // workers.
    return {Saturate(48 * (std::int64_t{level} - 1) + 64 * (grade + monsterIndex - group.first)), grade,
            Saturate(std::min(std::int64_t{grade} * level, kMostWorkers))};
}

}  // namespace hm

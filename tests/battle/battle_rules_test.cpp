/*
 * Checks the battle's reward rules, monster payouts against exact figures and chest drops by
 * rolling often enough for the shares to settle.
 */
#include "battle/battle_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/core/random.h"

namespace hm {
namespace {

TEST(BattleRules, MonstersPayByGroupPlaceAndLevel) {
    const struct {
        int monster;
        int level;
        MonsterRewards rewards;
    } cases[] = {
        {0, 1, {64, 1, 1}},   {10, 1, {704, 1, 1}},  {11, 1, {128, 2, 2}},
        {19, 1, {192, 3, 3}}, {23, 5, {640, 3, 10}}, {23, INT_MAX, {INT_MAX, 3, 10}},
    };
    for (const auto& each : cases) EXPECT_EQ(RewardsOfMonster(each.monster, each.level), each.rewards) << each.monster;
}

TEST(BattleRules, ChestsDropAtTheirOdds) {
    using Roll = std::function<std::optional<Rarity>(Random&)>;
    const struct {
        const char* source;
        Roll roll;
        double dropPercent;
        std::array<double, kRarityCount> rarityPercent;
    } cases[] = {
        {"day", [](Random& random) { return RollDayChest(random, 9, 0); }, 25, {70, 23, 5, 2}},
        {"day with the talent", [](Random& random) { return RollDayChest(random, 11, 5); }, 35, {70, 23, 5, 2}},
        {"tenth day", [](Random& random) { return RollDayChest(random, 20, 0); }, 100, {0, 80, 15, 5}},
        {"endless with the talent", [](Random& random) { return RollEndlessChest(random, 5); }, 15, {70, 23, 5, 2}},
    };
    // At a 35 percent chance, this many rolls leave a standard error of about 0.07 points, well
    // inside the tolerance of 0.4.
    constexpr int kRolls = 500'000;
    for (const auto& each : cases) {
        Random random;
        std::array<double, kRarityCount> counts{};
        double drops = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            if (const auto chest = each.roll(random)) ++drops, ++counts[IndexOf(*chest)];
        }
        EXPECT_NEAR(100 * drops / kRolls, each.dropPercent, 0.4) << each.source;
        for (int rarity = 0; rarity < kRarityCount; ++rarity) {
            // Shares are taken of the chests that dropped, not of all rolls: at 15 percent that is
            // about 75,000 chests.
            EXPECT_NEAR(100 * counts[rarity] / drops, each.rarityPercent[rarity], 0.4) << each.source;
        }
    }
}

}  // namespace
}  // namespace hm

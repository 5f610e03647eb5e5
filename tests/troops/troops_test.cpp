/*
 * Checks how saved levels turn into units in the garrison and on the wall. A table fixes unit
 * counts and tiers at chosen levels, while the other tests start a game from prepared saves and
 * look at the units it builds. Guards writes the standing units as sorted lines of text, so two
 * states can be compared as a whole: units upgraded in play against units built from the saves.
 */
#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "battle/battle_state.h"
#include "battle/units/unit_factory.h"
#include "support/game_fixture.h"
#include "troops/formations.h"
#include "troops/garrison.h"
#include "troops/wall_units.h"

namespace hm {
namespace {

class TroopsTest : public GameFixture {
protected:
    void Set(std::initializer_list<Key<int>> levelKeys, int level) {
        for (Key<int> key : levelKeys) game.saves().Set(key, level);
    }

    /// Who stands where, with the stats that a bought level changes at once.
    std::vector<std::string> Guards() {
        std::vector<std::string> lines;
        const auto add = [&lines](const Unit& unit, float first = 0, float second = 0) {
            const Vec3 at = unit.position();
            lines.push_back(fmt::format("{} at {:.1f} {:.1f} {:.1f}: {:.3f} {:.3f}", unit.base().id, at.x, at.y, at.z,
                                        first, second));
        };
        // Units of other types are listed with zeros for their stats, so a comparison still covers
        // their id and place.
        for (const auto& unit : gm().battle->FriendlyCharacterList) {
            unit->unitTipi == UnitType::Swordsman ? add(*unit, unit->Can, unit->karakterHasari) : add(*unit);
        }
        for (Troop troop : kWallTroops) {
            // Range and attack speed share one column as a product, so a change in either shows in
            // the line.
            for (WallShooter* unit : gm().wallUnits->Units(troop))
                add(*unit, unit->Range() * unit->AttackSpeed, unit->Damage());
        }
        // Upgrading and loading may create the units in different orders; sorting keeps that out
        // of the comparison.
        std::ranges::sort(lines);
        return lines;
    }
};

TEST(Formations, FollowTheLevel) {
    struct Case {
        Troop troop;
        int level, count, firstTier, lastTier, nextChange;
    };
    using enum Troop;
    // Stands for an empty result of NextChangeLevel, as no change can lie ahead at level 0.
    constexpr int kNone = 0;
    // Many rows sit on either side of a change. A lone swordsman at 26 has his next change at 27,
    // and the row for 27 has two of them. The archers at 28 show that tiers rise one unit at a
    // time: the first has tier 1 while the last still has 0.
    const Case cases[] = {
        {Swordsman, 13, 1, 1, 1, 16},  {Swordsman, 26, 1, 4, 4, 27},      {Swordsman, 27, 2, 4, 4, 31},
        {Swordsman, 51, 3, 9, 9, 52},  {Spearman, 20, 2, 2, 2, 21},       {Spearman, 40, 4, 6, 6, kNone},
        {Javelinman, 29, 3, 2, 2, 33}, {Javelinman, 41, 4, 4, 4, kNone},  {Cavalry, 44, 3, 3, 3, 45},
        {Archer, 1, 1, 0, 0, 4},       {Archer, 27, 7, 0, 0, 28},         {Archer, 28, 7, 1, 0, 32},
        {Archer, 107, 7, 3, 2, 108},   {Archer, INT_MAX, 7, 3, 3, kNone}, {Wizard, 24, 6, 1, 0, 28},
        {Wizard, 92, 6, 3, 3, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", InfoOf(c.troop).name, c.level));
        EXPECT_EQ(UnitCount(c.troop, c.level), c.count);
        EXPECT_EQ(UnitTier(c.troop, c.level, 0), c.firstTier);
        EXPECT_EQ(UnitTier(c.troop, c.level, c.count - 1), c.lastTier);
        EXPECT_EQ(NextChangeLevel(c.troop, c.level).value_or(kNone), c.nextChange);
    }
}

TEST_F(TroopsTest, UpgradingAndLoadingGiveTheSameGuards) {
    constexpr int kLast = 110;
    Set({keys::archerRangeLevel, keys::wizardAttackSpeedLevel, keys::meleeUnitHPLevel, keys::MeleeHeroLevel[2]}, 3);
    game.saves().Set(keys::toplamAltin, INT_MAX);
    game.Start();
    // The empty first entry lets the index equal the level: upgraded[1] is the state at the start,
    // and each round of upgrades adds the next.
    std::vector<std::vector<std::string>> upgraded{{}, Guards()};
    for (int level = 2; level <= kLast; ++level) {
        for (const TroopInfo& info : kTroops) game.Do("Upgrade" + std::string(info.name));
        upgraded.push_back(Guards());
    }
    // Four units of each of the four garrison troops, seven archers and six wizards make 29.
    EXPECT_EQ(upgraded.back().size(), 4 * 4 + 7 + 6u);
    for (int level = 1; level <= kLast; ++level) {
        for (const TroopInfo& info : kTroops) game.saves().Set(info.level, level);
        ReloadGameScene();
        ASSERT_EQ(Guards(), upgraded[level]) << level;
    }
}

TEST_F(TroopsTest, TalentsStanceAndHeroesReachTheGarrisonAtItsNextBuild) {
    Set({keys::spearmanLevel, keys::javelinmanLevel, keys::cavalryLevel}, 21);
    game.Start();
    // The unit is looked up at each call, because a rebuild may replace it and a kept reference
    // would then be invalid.
    const auto first = [this](Troop troop) -> FriendlySwordsmanManager& {
        return *gm().garrison->Stationed(troop).at(0);
    };
    Set({keys::meleeUnitHPLevel, keys::infantryDamageLevel, keys::javelinmanDamageLevel, keys::javelinmanRangeLevel,
         keys::cavalryDoubleDamageLevel, keys::cavalryAttackSpeedLevel},
        2);
    game.saves().Set(keys::MeleeHeroLevel[4], 3);
    game.saves().Set(keys::seciliCastleStanceIndeksi, 1);
    game.saves().Set(keys::aktifCavalrySkinIndeksi, 2);
    FriendlySwordsmanManager& sent = gm().garrison->CreateSentTroop(Troop::Javelinman, {-125, 0, 2});
    // The saves have changed, but the stationed spearman still has his old health. The troop sent
    // just above has already taken the new levels.
    EXPECT_FLOAT_EQ(first(Troop::Spearman).Can, first(Troop::Spearman).base().health + 100);

    gm().garrison->Rebuild();
    EXPECT_EQ(gm().battle->FriendlyCharacterList.size(), 1 + 2 + 2 + 1u);
    const auto& spearman = first(Troop::Spearman);
    // The flat bonus is added before the factor. With a base health of 200 this gives 300 * 1.26 =
    // 378, whereas adding it afterwards would give 352.
    EXPECT_FLOAT_EQ(spearman.Can, (spearman.base().health + 100) * 1.26f);
    EXPECT_FLOAT_EQ(spearman.karakterHasari, (spearman.baslangicHasari + 6) * 1.41f);
    const auto& javelinman = first(Troop::Javelinman);
    EXPECT_FLOAT_EQ(javelinman.Can, javelinman.base().health + 100);
    EXPECT_FLOAT_EQ(javelinman.karakterHasari, (javelinman.baslangicHasari + 6) * 1.1f);
    EXPECT_FLOAT_EQ(sent.karakterHasari, (sent.baslangicHasari + 6) * 1.06f);
    EXPECT_FLOAT_EQ(sent.javelinmanRange, 16.2f);
    const auto& rider = first(Troop::Cavalry);
    EXPECT_EQ(rider.base().id, "cavalry_skin_3");
    // The two factors multiply, so together they give 1.21 and not 1.2.
    EXPECT_FLOAT_EQ(rider.Can, (rider.base().health + 100) * 1.1f * 1.1f);
    EXPECT_FLOAT_EQ(rider.CritChance, rider.base().critChance + 6);
    EXPECT_FLOAT_EQ(rider.AttackSpeed, 1.06f);
}

TEST_F(TroopsTest, TheWallsShootersTakeTheirStatsAndClimbOntoANewWall) {
    Set({keys::archerDamageLevel, keys::rangedTroopDamageLevel, keys::archerRangeLevel}, 5);
    game.saves().Set(keys::archerLevel, 51);
    game.saves().Set(keys::RangedHeroLevel[1], 6);
    game.saves().Set(keys::wallSeviyeIndeksi, 14);
    game.saves().Set(keys::toplamAltin, 1807);
    game.Start();
    ArcherManager& archer = *gm().wallUnits->archers[6];
    EXPECT_FLOAT_EQ(archer.okcuHasari, 13.3f);
    EXPECT_FLOAT_EQ(archer.okMenzili, 36);
    EXPECT_FLOAT_EQ(gm().wallUnits->wizards[0]->mageHasari, 8 * 1.15f);

    const std::vector<std::string> before = Guards();
    game.Do("UpgradeWall");
    const std::vector<std::string> moved = Guards();
    // Without this check, an upgrade that moved nobody would also pass the comparison after the
    // restart.
    EXPECT_NE(moved, before);
    game.Restart();
    EXPECT_EQ(Guards(), moved);
}

TEST_F(TroopsTest, AnEarnedElementDoesNotReplaceABoughtOne) {
    game.saves().Set(keys::wizardLevel, 47);
    game.saves().Set(keys::isHolyBoltUnlocked, 1);
    game.saves().Set(keys::toplamAltin, 5000);
    game.Start();
    game.Do("EtkinlestirHolyBolt");
    game.Do("UpgradeWizard");
    // Shows that the upgrade went through; otherwise the unchanged element below would prove
    // nothing.
    EXPECT_EQ(game.saves().Get(keys::wizardLevel), 48);
    EXPECT_EQ(game.saves().Get(keys::etkinMageBoltIndeksi), 7);
}

}  // namespace
}  // namespace hm

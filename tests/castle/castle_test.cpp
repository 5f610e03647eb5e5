/*
 * Checks that the castle looks and costs the same however it was reached, by upgrading step by
 * step or by loading a saved wall index. The tests write gold, levels and stances into the saves,
 * start the game, trigger upgrades and read the scene, the camera, the gate and the siege values.
 * Several reload or restart afterwards, to compare what was built up in play with what is worked
 * out from the saves. One test needs no game and asks the castle plan directly.
 */
#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "castle/castle_scene.h"
#include "castle/gate.h"
#include "castle/milestones.h"
#include "castle/siege_rules.h"
#include "castle/siege_upgrades.h"
#include "platform/animation/animator.h"
#include "presentation/camera/camera_movement.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

// Walks the tree from the top and adds one line for each object with a model. Positions are
// rounded to one decimal and directions to two, so tiny float differences vanish while a moved or
// turned model changes its line.
void ListModels(const Object& parent, std::vector<std::string>& lines) {
    for (const Object* child : parent.children()) {
        if (const auto* view = child->Get<ModelView>()) {
            EXPECT_TRUE(view->model()) << view->modelId();
            const Vec3 at = child->position();
            const Vec3 facing = child->rotation() * kForward;
            lines.push_back(fmt::format("{} at {:.1f} {:.1f} {:.1f} facing {:.2f} {:.2f} {:.2f}", view->modelId(), at.x,
                                        at.y, at.z, facing.x, facing.y, facing.z));
        }
        ListModels(*child, lines);
    }
}

class CastleTest : public GameFixture {
protected:
    std::vector<std::string> Buildings() {
        std::vector<std::string> lines;
        ListModels(game.Find("castleBuildings"), lines);
        // Sorted, because upgrading and loading may add the same models in a different order.
        std::ranges::sort(lines);
        return lines;
    }
};

TEST_F(CastleTest, UpgradingAndLoadingGiveTheSameCastle) {
    constexpr int kLast = 230;
    game.saves().Set(keys::toplamAltin, INT_MAX);
    game.Start();
    // Entry 0 is the castle before any upgrade, so `upgraded[index]` is the one after `index`
    // upgrades.
    std::vector<std::vector<std::string>> upgraded{Buildings()};
    for (int index = 1; index <= kLast; ++index) {
        game.Do("UpgradeWall");
        upgraded.push_back(Buildings());
        // Indices 3, 6, 9 and so on up to 228 must change the models; 4 and 5, for instance, must
        // not.
        const bool isMilestone = index % 3 == 0 && index <= 228;
        ASSERT_EQ(upgraded[index] != upgraded[index - 1], isMilestone) << index;
    }
    for (int index = 0; index <= kLast; ++index) {
        game.saves().Set(keys::wallSeviyeIndeksi, index);
        ReloadGameScene();
        ASSERT_EQ(Buildings(), upgraded[index]) << index;
    }
}

TEST(CastlePlan, DecorationsGoWithTheirWallAndSomeReplaceOthers) {
    // From 14 to 15 the set {0, 1} gives way to {4}, as the old wall takes its decorations along.
    // INT_MAX asks for an index far beyond the upgrades tried above.
    const std::pair<int, std::set<int>> cases[] = {
        {14, {0, 1}}, {15, {4}}, {60, {0, 1, 2, 3, 5}}, {78, {}}, {194, {0, 1, 2, 3, 5}}, {INT_MAX, {0, 1, 2, 3, 4}},
    };
    for (const auto& [index, decorations] : cases) {
        EXPECT_EQ(CastlePlanAt(index).wall.decorations, decorations) << index;
    }
    for (int index = 0; index <= 230; ++index) {
        const CastlePlan plan = CastlePlanAt(index);
        EXPECT_EQ(plan.wall.tier, WallModelAt(index)) << index;
        // A tier below 0 means that nothing stands there yet.
        EXPECT_EQ(plan.towers[0].tier >= 0, index >= kBallistaWallIndex) << index;
        for (int slot : {0, 1}) EXPECT_EQ(plan.catapults[slot].tier >= 0, index >= kCatapultWallIndex[slot]) << index;
    }
}

TEST_F(CastleTest, ANewWallRaisesTheBattleCameraAndBringsItsOwnGate) {
    // One upgrade leads to 15, where the new wall stands whose gate is looked up below.
    game.saves().Set(keys::wallSeviyeIndeksi, 14);
    game.saves().Set(keys::toplamAltin, 1807);
    game.Start();
    game.Tap("SwitchToCastle");
    game.Wait(3);
    const Vec3 castleView = gm().cameraMovement->camera().localPosition;
    game.Tap("UpgradeWall");
    // The battle view rises over the taller wall as it will after the next start; the castle view stays put.
    EXPECT_EQ(gm().cameraMovement->battleModeCameraPosition, Vec3(-118.2f, 11.5f, -19));
    EXPECT_EQ(gm().cameraMovement->camera().localPosition, castleView);

    gm().gate->Open();
    game.Wait(3);
    // Called again 3 s after the first time. The gate must still be open 3 s later and closed
    // after another 3 s, and the sound must have played once, not twice.
    gm().gate->Open();
    game.Wait(3);
    EXPECT_TRUE(game.Find("wall_1_gate").Get<Animator>()->GetBool("open"));
    game.Wait(3);
    EXPECT_FALSE(game.Find("wall_1_gate").Get<Animator>()->GetBool("open"));
    EXPECT_EQ(game.audio.record("gate_open").plays, 1);

    game.Restart();
    EXPECT_EQ(gm().cameraMovement->battleModeCameraPosition, Vec3(-118.2f, 11.5f, -19));
}

TEST_F(CastleTest, AMilestoneGlidesToItsChangeAndOnlyAnotherGlideStopsIt) {
    game.saves().Set(keys::wallSeviyeIndeksi, 5);
    game.saves().Set(keys::toplamAltin, INT_MAX);
    game.Start();
    game.Do("SwitchToCastle");
    game.Wait(3);
    const auto camera = [this] { return gm().cameraMovement->camera().localPosition; };
    // The upgrades of one call follow each other without a frame between them, then one frame
    // passes. Starting from 5, the calls below end at 6, 9, 18 and 21, each a multiple of three
    // and so a milestone.
    const auto upgrade = [this](int times) {
        for (int time = 0; time < times; ++time) game.Do("UpgradeWall");
        game.Step();
    };
    const Vec3 castleView = camera();

    // The first tower stands on the wall's left: the view slides that way, across itself and at its height.
    upgrade(1);
    const Vec3 leaving = camera();
    upgrade(3);
    EXPECT_NE(camera(), leaving);
    game.Wait(3);
    const Vec3 towardsTheFirst = camera();
    EXPECT_LT(towardsTheFirst.z, castleView.z - 2);
    EXPECT_FLOAT_EQ(towardsTheFirst.y, castleView.y);
    EXPECT_NEAR(towardsTheFirst.x, castleView.x, 1);

    // The second stands on its right.
    upgrade(9);
    upgrade(3);
    game.Wait(3);
    EXPECT_GT(camera().z, castleView.z + 2);
}

TEST_F(CastleTest, PricesBeyondAnyPurseAreRefused) {
    game.saves().Set(keys::toplamAltin, INT_MAX);
    for (Key<int> level : {keys::wallSeviyeIndeksi, keys::catapultDamageLevel, keys::cavalryLevel}) {
        // About 33.5 million levels. A price that wrapped around to something small or negative
        // would be paid and change the gold, which the last check would show.
        game.saves().Set(level, 1 << 25);
    }
    game.Start();
    for (const char* action : {"UpgradeWall", "UpgradeCatapultDamage", "UpgradeCavalry"}) game.Do(action);
    EXPECT_EQ(game.saves().Get(keys::toplamAltin), INT_MAX);
}

TEST_F(CastleTest, SiegeUpgradesSurviveARestartAndTakeTheStanceLate) {
    game.saves().Set(keys::wallSeviyeIndeksi, 12);
    game.saves().Set(keys::toplamAltin, 100000);
    game.saves().Set(keys::kingsAuraAcikMi, true);
    game.saves().Set(keys::ballistaDamageLevel, 49);
    game.saves().Set(keys::catapultCdLevel, 100);
    game.Start();
    EXPECT_FLOAT_EQ(gm().siege->ballistaCd, 5);
    for (const char* action : {"UpgradeBallistaDamage", "UpgradeBallistaCd", "UpgradeCatapultCd"}) game.Do(action);
    // The three prices in the order of the actions, for levels 49, 0 and 100; 90547 gold is left.
    EXPECT_EQ(game.saves().Get(keys::toplamAltin), 100000 - 3087 - 15 - 6351);
    game.Do("OpenKingsAuraUnlockEminMisin");
    // Opening the stance leaves the current values as they were. Its factor enters when a value is
    // worked out again: for the catapult at its next upgrade, 54 * 1.16 = 62.64, and for the
    // ballista at the restart, 125 * 1.24 = 155.
    EXPECT_FLOAT_EQ(gm().siege->ballistaDamage, 125);
    EXPECT_FLOAT_EQ(gm().siege->catapultDamage, 52);
    game.Do("UpgradeCatapultDamage");
    EXPECT_FLOAT_EQ(gm().siege->catapultDamage, 54 * 1.16f);

    game.Restart();
    EXPECT_FLOAT_EQ(gm().siege->ballistaDamage, 125 * 1.24f);
    EXPECT_FLOAT_EQ(gm().siege->ballistaCd, 4.95f);
    EXPECT_FLOAT_EQ(gm().siege->catapultCd, 5);
}

TEST_F(CastleTest, ChangingStanceResizesAndRefillsTheGate) {
    game.saves().Set(keys::wallSeviyeIndeksi, 10);
    game.saves().Set(keys::wallHpAmountLevel, 1);
    game.saves().Set(keys::seciliCastleStanceIndeksi, 0);
    game.saves().Set(keys::defenceAcikMi, true);
    game.saves().Set(keys::balanceAcikMi, true);
    game.Start();
    EXPECT_EQ(game.Text("txtKapiCani"), "1635 / 1635");
    game.Do("ResetleCastleStancelari");
    EXPECT_EQ(game.Text("txtKapiCani"), "1560 / 1560");
    game.Do("OpenDefenceUnlockEminMisin");
    // A low value makes a refill visible. The aggressive stance is not unlocked in the saves, so
    // asking for it must change neither number, whereas the balanced one sets both to 1560.
    gm().gate->KapiCani = 7;
    game.Do("OpenAggressiveUnlockEminMisin");
    EXPECT_EQ(game.Text("txtKapiCani"), "7 / 1635");
    game.Do("OpenBalanceUnlockEminMisin");
    EXPECT_EQ(game.Text("txtKapiCani"), "1560 / 1560");
}

}  // namespace
}  // namespace hm

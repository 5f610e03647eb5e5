/*
 * Checks that a bought talent raises the figure it promises and that none is sold too early.
 * Promises maps a talent's name to a closure that measures one figure in the running game: a stat
 * of a fresh or standing unit, a count over many trials, or whether a skill button shows. The
 * first test measures, buys the talent up to its cap through the screen and measures again.
 * Purchases stay in the saves, so later talents are measured on top of earlier ones.
 */
#include <fmt/core.h>

#include <functional>
#include <map>

#include "battle/battle_rules.h"
#include "battle/courage.h"
#include "battle/mana.h"
#include "battle/projectiles/friend_projectiles.h"
#include "battle/skills/skill.h"
#include "battle/units/archer_manager.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "battle/units/mage_manager.h"
#include "battle/units/unit_factory.h"
#include "castle/gate.h"
#include "heroes/loot.h"
#include "platform/content/asset_files.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/scene.h"
#include "support/game_fixture.h"
#include "talents/talent_manager.h"
#include "troops/garrison.h"
#include "troops/wall_units.h"

namespace hm {
namespace {

constexpr Vec3 kField{-115, 0, 2};
constexpr int kTrials = 300;

class TalentsTest : public GameFixture {
protected:
    using Measure = std::function<double()>;

    // A new unit is created for each measure, so its stats come from the levels saved at that
    // moment. The stat is read before the unit is dismissed, and the dismissal keeps it out of
    // later measures. A std::function takes a pointer to a data member as readily as one to a
    // method, so both can be passed as the stat.
    Measure Sent(Troop troop, std::function<float(FriendlySwordsmanManager&)> stat) {
        return [this, troop, stat] {
            auto& unit = gm().garrison->CreateSentTroop(troop, kField);
            const float value = stat(unit);
            unit.Dismiss();
            return value;
        };
    }

    /// Sums what `trial` returns for many fresh enemies, always on the same random numbers.
    Measure AgainstEnemies(std::function<double(EnemySwordsmanManager&)> trial) {
        return [this, trial] {
            // Starting from the same seed gives the measures before and after a purchase the same
            // draws to begin with, so that a higher sum comes from the talent and not from luck.
            game.random = Random(7);
            double sum = 0;
            for (int count = 0; count < kTrials; ++count) {
                auto& enemy = CreateEnemy(gm(), EnemyId(0), kField);
                sum += trial(enemy);
                // A trial may have killed its enemy; a survivor is removed so that it cannot take
                // part in the next trial.
                if (!enemy.IsDead()) enemy.Dismiss();
            }
            return sum;
        };
    }

    template <class T>
    Measure KillsPay(Key<T> total) {
        // The total is set to zero before the kill, so the trial returns what this one enemy paid,
        // and the sum is the pay of 300 kills. The saved total is left at the pay of the last
        // kill.
        return AgainstEnemies([this, total](EnemySwordsmanManager& enemy) {
            game.saves().Set(total, 0);
            enemy.HasarAl(1e6f, UnitType::Untyped);
            return game.saves().Get(total);
        });
    }

    // The day is started because the button belongs to the battle, and the restart leaves that
    // battle before the next measure. The bool becomes 0 or 1, so a newly owned skill counts as a
    // rise from 0 to 1.
    Measure SkillOwned(const char* button) {
        return [this, button] {
            game.Do("StartNextDay");
            game.Step();
            const bool shown = game.IsShown(button);
            game.Restart();
            return shown;
        };
    }

    /// For each talent, a figure that its description promises to raise.
    std::map<std::string, Measure> Promises();
};

// The closures read levels and units when they are called, not when the map is built, so one
// closure serves both before and after a purchase. They hold copies of the local helpers, which
// would otherwise be gone once this function returns.
std::map<std::string, TalentsTest::Measure> TalentsTest::Promises() {
    using enum Troop;
    using Friend = FriendlySwordsmanManager;
    const auto level = [this](Key<int> key) { return game.saves().Get(key); };
    const auto archer = [this]() -> ArcherManager& { return *gm().wallUnits->archers[0]; };
    const auto wizard = [this]() -> MageManager& { return *gm().wallUnits->wizards[0]; };
    // The arrow starts one step above the enemy, so 0.06 seconds are enough for it to land. A
    // slowed enemy counts as 1, which makes the sum the number slowed out of 300.
    const auto slows = [this](EnemySwordsmanManager& enemy) {
        const float speed = enemy.NMAgent->speed;
        FriendOkManager::ShootArrow(gm(), 0, enemy.position() + kUp, enemy, {0});
        game.Wait(0.06);
        return enemy.NMAgent->speed < speed;
    };
    const auto kills = [this](EnemySwordsmanManager& enemy) {
        FriendJavelinManager::Throw(gm(), enemy.position() + kUp, enemy, {0});
        game.Wait(0.06);
        return enemy.IsDead();
    };
    // The sound's play count runs on from earlier measures, so the count at the start is
    // subtracted. The enemy's huge health keeps a target standing through the 200 seconds of
    // shooting.
    const auto specialBolts = [this] {
        const int before = game.audio.record("bolt_special").plays;
        game.Do("StartNextDay");
        CreateEnemy(gm(), EnemyId(0), kField).SetMaxHealth(1e9f);
        for (int second = 0; second < 200; ++second) {
            gm().gate->DuzenleKapiCani();
            game.Wait(1);
        }
        game.Restart();
        return game.audio.record("bolt_special").plays - before;
    };
    // One roll could come out the same at both levels, so 300 are made and the wins counted.
    const auto chests = [level] {
        Random random;
        int won = 0;
        for (int day = 0; day < kTrials; ++day) won += RollDayChest(random, 9, level(keys::chestDropRateLevel)) ? 1 : 0;
        return won;
    };
    const auto chestGold = [level] {
        Random random;
        return RollChest(Rarity::Epic, SharedAssets().Get<ItemCatalogue>(), 1, level(keys::itemDropRateLevel), random)
            .gold;
    };
    // The test asks for a larger figure after the purchase, so a promise to lower something must
    // be turned round. The mana cost is negated for this: a cost that fell from 10 to 8 would read
    // as a rise from -10 to -8.
    return {
        {"meleeUnitHPLevel", Sent(Spearman, &Friend::AzamiCan)},
        {"infantryDamageLevel", Sent(Swordsman, &Friend::karakterHasari)},
        {"cavalryDamageLevel", Sent(Cavalry, &Friend::karakterHasari)},
        {"infantryAttackSpeedLevel", Sent(Spearman, &Friend::AttackSpeed)},
        {"cavalryAttackSpeedLevel", Sent(Cavalry, &Friend::AttackSpeed)},
        {"spearmanDamageLevel", Sent(Spearman, &Friend::karakterHasari)},
        {"swordsmanDamageLevel", Sent(Swordsman, &Friend::karakterHasari)},
        {"spearmanAttackSpeedLevel", Sent(Spearman, &Friend::AttackSpeed)},
        {"swordsmanAttackSpeedLevel", Sent(Swordsman, &Friend::AttackSpeed)},
        {"cavalryDoubleDamageLevel", Sent(Cavalry, &Friend::CritChance)},
        {"cavalryHpLevel", Sent(Cavalry, &Friend::AzamiCan)},
        {"swordsmanSpecialAttackLevel", SkillOwned("btnSwordsmanSpecialSkill")},
        {"rangedTroopDamageLevel", Sent(Javelinman, &Friend::karakterHasari)},
        {"archerAttackSpeedLevel", [archer] { return archer().AttackSpeed; }},
        {"wizardAttackSpeedLevel", [wizard] { return wizard().AttackSpeed; }},
        {"javelinmanAttackSpeedLevel", Sent(Javelinman, &Friend::AttackSpeed)},
        {"archerRangeLevel", [archer] { return archer().Range(); }},
        {"wizardRangeLevel", [wizard] { return wizard().Range(); }},
        {"javelinmanRangeLevel", Sent(Javelinman, &Friend::javelinmanRange)},
        {"archerDamageLevel", [archer] { return archer().Damage(); }},
        {"wizardDamageLevel", [wizard] { return wizard().Damage(); }},
        {"javelinmanDamageLevel", Sent(Javelinman, &Friend::karakterHasari)},
        {"archerSlowChanceLevel", AgainstEnemies(slows)},
        {"wizardSpecialAttackChanceLevel", specialBolts},
        {"javelinmanInstantKillChanceLevel", AgainstEnemies(kills)},
        {"wizardSpecialSkillLevel", SkillOwned("btnWizardSpecialSkill")},
        {"goldGainRateLevel", KillsPay(keys::toplamAltin)},
        {"xpGainRateLevel", KillsPay(keys::suankiDeneyim)},
        {"chestDropRateLevel", chests},
        {"itemDropRateLevel", chestGold},
        {"workerDropRateLevel", KillsPay(keys::bostakiIsciSayisi)},
        {"wallHpAmountLevel", [this] { return gm().gate->azamiCan; }},
        {"manaAmountLevel", [this] { return gm().mana->mana; }},
        {"manaRecoveryLevel", [this] { return gm().mana->manaRecoverySpeed(); }},
        {"reducedSkillManaCostLevel",
         [level] { return -SkillManaCost(Skill::Heal, level(keys::reducedSkillManaCostLevel)); }},
        {"couragePointAmountLevel", [this] { return gm().courage->points(); }},
        {"healSkillLevel", SkillOwned("btnHealSkill")},
    };
}

TEST_F(TalentsTest, AllAreBoughtInTreeOrderAndEachKeepsItsPromise) {
    // This must be exactly what all the caps cost together. With fewer points some talent would
    // stop short of MAX, and with more the last check would find points left over.
    constexpr int kPointsForAll = 173;
    game.saves().Set(keys::level, 1000);
    game.saves().Set(keys::talentPoint, kPointsForAll);
    game.Start();
    const auto promises = Promises();
    for (const Talent& talent : AllTalents()) {
        SCOPED_TRACE(talent.name());
        // A talent without an entry makes at() throw, so a new talent fails this test until its
        // promise is added to the map.
        const Measure& measure = promises.at(talent.name());
        const double before = measure();
        game.Do("AcTalentEkrani");
        game.Tap(talent.name());
        // This taps once more than the cap: six times for a cap of 5. The extra tap must cost
        // nothing, or the points would run out before the last talent.
        for (int tap = 0; tap <= talent.cap(); ++tap) game.Tap(fmt::format("Upgrade{}", talent.upgradeStem));
        EXPECT_EQ(game.Text("btnUpgradeTalent"), "MAX");
        game.Tap("btnCloseTalents");
        EXPECT_GT(measure(), before);
    }
    EXPECT_EQ(game.saves().Get(keys::talentPoint), 0);
}

TEST_F(TalentsTest, NoneIsSoldBeforeItsPrerequisiteIsCapped) {
    // One level below the cap is the closest a prerequisite can come without being met, so a check
    // that is off by one would show here.
    for (const Talent& talent : AllTalents()) game.saves().Set(talent.level, talent.cap() - 1);
    game.saves().Set(keys::talentPoint, 50);
    game.Start();
    for (const Talent& talent : AllTalents()) {
        // Talents without a prerequisite are left out, since they could rightly be bought and
        // would spend points.
        if (talent.needs()) game.Do(fmt::format("Upgrade{}", talent.upgradeStem));
    }
    EXPECT_EQ(game.saves().Get(keys::talentPoint), 50);
}

}  // namespace
}  // namespace hm

/*
 * Checks what the kingdom produces while the game runs, is paused or is closed. The fixture saves
 * a stamp of the last visit and moves a clock that the test controls. The game then credits the
 * time between the two on its next pass, after a start or a resume. Stocks grow by 6 a minute up
 * to 180 at the first level and labs brew one batch in 30 minutes, unless a goblin collects for
 * the player. The expected numbers below follow from these rates.
 */
#include <algorithm>

#include "app/application.h"
#include "economy/goblin.h"
#include "economy/producer_table.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// A kingdom with empty stocks and an empty purse, last seen at the moment at which the clock starts.
class ProductionTest : public GameFixture {
protected:
    ProductionTest() {
        for (const ProducerInfo& info : kProducers) Set(info.stock, 0);
        for (const auto key : {keys::toplamAltin, keys::canIksiriMiktari, keys::manaIksiriMiktari}) Set(key, 0);
        // The stamp reads 10 March 2026, 12:00. The seconds are left out on purpose: StartAfter
        // waits for that key to appear.
        Set(keys::uretimSene, 2026);
        Set(keys::uretimAy, 3);
        Set(keys::uretimGun, 10);
        Set(keys::uretimSaat, 12);
        Set(keys::uretimDakika, 0);
    }

    template <class T>
    T Get(Key<T> key) {
        return game.saves().Get(key);
    }
    // T is deduced from the key alone, so a plain 8 can be stored under a float key.
    template <class T>
    void Set(Key<T> key, std::type_identity_t<T> value) {
        game.saves().Set(key, value);
    }

    /// Starts the game with a clock that stands still until its first pass.
    void StartAfter(double seconds) {
        // Moved before the launch, so that the first pass already sees the whole absence.
        game.clock.Advance(seconds);
        game.Launch();
        // The constructor never sets uretimSaniye, so its presence shows that a pass has written a
        // complete stamp.
        while (game.scene().name() != "2-Game" || !game.saves().Has(keys::uretimSaniye)) {
            game.application().Frame(0.05f);
        }
    }

    // Lets time go by while the game is paused. The resume is what makes the game credit it.
    void Sleep(double seconds) {
        game.application().SetPaused(true);
        game.clock.Advance(seconds);
        game.application().SetPaused(false);
    }

    int ShownProduce(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(game.Find(name).children(), &Object::activeSelf));
    }
};

// One time away and what it must leave behind. Negative seconds mean a clock that was set back,
// stock is expected of each producer, and batch of each lab.
struct Absence {
    const char* name;
    double seconds;
    float goblinDays;
    int gold, potions;
    float stock;
    int batch;
    float goblinDaysLeft;
};

class AbsenceTest : public ProductionTest, public testing::WithParamInterface<Absence> {};

TEST_P(AbsenceTest, IsCreditedOnce) {
    const Absence& absence = GetParam();
    Set(keys::goblinKalanSure, absence.goblinDays);
    Set(keys::bedavaAltinaKalanSure, 8);
    StartAfter(absence.seconds);
    // The second round follows a reload of the scene and expects the same numbers, so time
    // credited twice would show.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Get(keys::toplamAltin), absence.gold);
        EXPECT_EQ(Get(keys::canIksiriMiktari), absence.potions);
        EXPECT_EQ(Get(keys::manaIksiriMiktari), absence.potions);
        for (const ProducerInfo& info : kProducers) EXPECT_FLOAT_EQ(Get(info.stock), absence.stock);
        for (const LabInfo& info : kLabs) EXPECT_EQ(Get(info.waiting), absence.batch);
        EXPECT_FLOAT_EQ(Get(keys::goblinKalanSure), absence.goblinDaysLeft);
        EXPECT_EQ(game.TryFind("GoblinAssistant") != nullptr, absence.goblinDaysLeft > 0);
        // The free gold's wait of 8 hours runs down with the absence but stays within 0 and 8,
        // also when the clock was set back.
        EXPECT_NEAR(Get(keys::bedavaAltinaKalanSure), std::clamp(8 - absence.seconds / kHour, 0.0, 8.0), 1e-3);
        ReloadGameScene();
    }
}

// With a goblin, seven producers at 6 a minute give 42 gold a minute and 60480 a day. When he
// leaves during the absence, the rest of the time fills the stocks: a year with 5 goblin days pays
// 5 * 60480 = 302400 and leaves them full at 180, while "GoblinJustGone" has one minute left over
// and so a stock of 6.
INSTANTIATE_TEST_SUITE_P(Away, AbsenceTest,
                         testing::Values(Absence{"Minute", 60, 0, 0, 0, 6, 0, 0},
                                         Absence{"Hour", kHour, 0, 0, 0, 180, 1, 0},
                                         Absence{"Day", kDay, 0, 0, 0, 180, 1, 0},
                                         Absence{"Year", 365 * kDay, 0, 0, 0, 180, 1, 0},
                                         Absence{"ClockSetBack", -kDay, 0, 0, 0, 0, 0, 0},
                                         Absence{"GoblinMinute", 60, 5, 42, 0, 0, 0, 5 - 1 / 1440.f},
                                         Absence{"GoblinHour", kHour, 5, 2520, 2, 0, 0, 5 - 1 / 24.f},
                                         Absence{"GoblinDay", kDay, 5, 60480, 48, 0, 0, 4},
                                         Absence{"GoblinYear", 365 * kDay, 5, 302400, 240, 180, 1, 0},
                                         Absence{"GoblinHalfOfADay", kDay, 0.5f, 30240, 24, 180, 1, 0},
                                         Absence{"GoblinJustGone", kDay + 60, 1, 60480, 48, 6, 0, 0},
                                         Absence{"GoblinClockSetBack", -kDay, 5, 0, 0, 0, 0, 5}),
                         [](const auto& test) { return test.param.name; });

TEST_F(ProductionTest, ADamagedStampMeansNow) {
    StartAfter(0);
    const std::pair<const char*, PreferenceValue> damages[] = {
        {"uretimSene", 1}, {"uretimAy", 13}, {"uretimGun", std::string("x")}, {"uretimSaat", -1}};
    for (const auto& [key, value] : damages) {
        // Goes past the typed saves, which could not store a text under a number's key.
        game.preferences().Set(Preferences::Store::Plain, key, value);
        Sleep(0);
    }
    // 30 February has a valid month and a valid day, but together they name no date.
    Set(keys::uretimAy, 2);
    Set(keys::uretimGun, 30);
    Sleep(0);
    EXPECT_EQ(Get(keys::farmUretilmisMiktar), 0);
}

TEST_F(ProductionTest, GoesOnFromAClockThatWasSetBackAlsoWhilePaused) {
    // The stamp now lies a day ahead of the clock. Production has to go on from the new time
    // instead of waiting for the old one.
    StartAfter(-kDay);
    game.Do("AcOptionsPanel");
    game.Wait(60.5);
    game.Quit();
    // Whole seconds count: 60.5 seconds give 60 in the lab and 6 in the farm's stock.
    EXPECT_FLOAT_EQ(Get(keys::farmUretilmisMiktar), 6);
    EXPECT_FLOAT_EQ(Get(keys::alchemyLabUretimdeGecenSure), 60);
}

TEST_F(ProductionTest, TheProduceShowsTheStockAndACollectPaysWholeCoins) {
    StartAfter(360);
    EXPECT_EQ(ShownProduce("produceFarm"), 1);
    EXPECT_EQ(ShownProduce("produceHayloft"), 2);
    // Makes 1799 seconds in all and a stock of 179.9, just short of full, so the red dot stays
    // hidden. The collect pays 179 and drops the fraction.
    Sleep(1439);
    EXPECT_EQ(ShownProduce("produceFarm"), 9);
    EXPECT_FALSE(game.IsShown("txtKirmiziNoktaFarm"));
    game.Do("ToplaUrunlerFarm");
    EXPECT_EQ(Get(keys::toplamAltin), 179);
    EXPECT_EQ(ShownProduce("produceFarm"), 0);

    Sleep(5);
    EXPECT_EQ(ShownProduce("produceHayloft"), 11);
    game.Do("ToplaUrunlerFarm");
    // Five seconds have made 0.5. Collecting less than one whole coin leaves it in stock.
    EXPECT_FLOAT_EQ(Get(keys::farmUretilmisMiktar), 0.5f);
}

TEST_F(ProductionTest, AnUpgradedLabBrewsAgainAndReplacesItsBatch) {
    Set(keys::alchemyLabLeveli, 2);
    Set(keys::bostakiIsciSayisi, 8);
    StartAfter(kHour);
    game.Do("UpgradeAlchemyLab");
    EXPECT_EQ(Get(keys::bostakiIsciSayisi), 0);
    // The batch of 1 from before the upgrade keeps waiting until the new one is done after 1800
    // seconds. The new batch of 2 then replaces it instead of making 3.
    Sleep(1799);
    EXPECT_EQ(Get(keys::uretilmisIksirMiktari), 1);
    Sleep(1);
    EXPECT_EQ(Get(keys::uretilmisIksirMiktari), 2);
}

TEST_F(ProductionTest, AGoblinWhoLeavesDuringAPassPaysForHisShare) {
    Set(keys::goblinKalanSure, 2);
    StartAfter(0);
    Sleep(2 * kDay + 120);
    // Two days at 8640 each are 17280 from each of the seven producers. The 120 seconds after he
    // left stay in the farm as 12.
    EXPECT_EQ(Get(keys::toplamAltin), 7 * 17280);
    EXPECT_FLOAT_EQ(Get(keys::farmUretilmisMiktar), 12);
    EXPECT_FALSE(gm().goblin->GoblinAssistant);
}

TEST_F(ProductionTest, TheGoblinRestsDuringABattleAndThenEmptiesEverything) {
    // Enough for two, so the second purchase fails to add a goblin for a reason other than the
    // price.
    Set(keys::toplamGem, 2 * Goblin::kPrice);
    StartAfter(0);
    game.Do("SatinAlGoblin");
    game.Do("SatinAlGoblin");
    EXPECT_EQ(game.Find("goblinGrounds").children().size(), 1u);
    Sleep(kHour);
    game.Wait(1.5);
    // Hidden, he must collect nothing, although the hour has left potions waiting.
    gm().goblin->SetShown(false);
    game.Wait(5);
    EXPECT_EQ(Get(keys::canIksiriMiktari), 0);

    gm().goblin->SetShown(true);
    game.Wait(40);
    // Seven full stocks of 180, and below them one potion of each kind.
    EXPECT_EQ(Get(keys::toplamAltin), 7 * 180);
    EXPECT_EQ(Get(keys::canIksiriMiktari), 1);
    EXPECT_EQ(Get(keys::manaIksiriMiktari), 1);
    EXPECT_EQ(Get(keys::AktifUretimNotificationIDsi[0]), "");
}

TEST_F(ProductionTest, TheHighestLevelsSaturate) {
    // Starts at the largest int, so an upgrade or a payment that adds without a limit would
    // overflow. The gold starts at 0 and must stop at INT_MAX.
    for (const auto key : {keys::farmLeveli, keys::alchemyLabLeveli, keys::bostakiIsciSayisi}) Set(key, INT_MAX);
    Set(keys::goblinKalanSure, 1);
    StartAfter(365 * kDay);
    for (const char* action : {"UpgradeFarm", "UpgradeAlchemyLab", "ToplaUrunlerFarm", "ToplaUrunlerAlchemyLab"})
        game.Do(action);
    for (const auto key : {keys::toplamAltin, keys::canIksiriMiktari, keys::bostakiIsciSayisi})
        EXPECT_EQ(Get(key), INT_MAX);
}

}  // namespace
}  // namespace hm

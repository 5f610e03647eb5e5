/*
 * Checks what a player spends during a battle: mana, potions, courage and game speed. Amounts are
 * set or spent directly on the managers, then the player's action is sent and the stock, label or
 * gauge is compared. Most tests try an action that must be refused beside one that works, and let
 * battle time pass to cross a cooldown or an expiry.
 */
#include "battle/courage.h"
#include "battle/deployment.h"
#include "battle/flow_fixture.h"
#include "battle/mana.h"
#include "battle/potions.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "platform/scene/camera.h"

namespace hm {
namespace {

using SuppliesTest = FlowFixture;

TEST_F(SuppliesTest, ManaFlowsBackInABattleAndAPotionRestoresAFifth) {
    game.saves().Set(keys::manaAmountLevel, 5);
    game.saves().Set(keys::manaRecoveryLevel, 5);
    game.saves().Set(keys::manaIksiriMiktari, 2);
    Open();
    game.Do("StartNextDay");
    game.Do("KullanManaIksiri");
    // Mana is still full, so the potion is refused and the stock stays at 2.
    EXPECT_EQ(Stored(keys::manaIksiriMiktari), 2);

    // 240 - 140 leaves 100, and a fifth of 240 is 48, which makes 148.
    gm().mana->HarcaMana(140);
    game.Do("KullanManaIksiri");
    EXPECT_EQ(game.Text("txtMana"), "148 / 240");
    game.Wait(9.8);
    game.Do("KullanManaIksiri");
    // After 9.8 seconds the potion is still cooling down, so just the flow of 1.2 a second has
    // been added: 148 + 11.76. Another 0.3 seconds end the wait.
    EXPECT_NEAR(gm().mana->mana, 148 + 9.8 * 1.2, 0.1);

    game.Wait(0.3);
    // 230 + 48 would pass the limit, so the mana stops at 240.
    gm().mana->mana = 230;
    game.Do("KullanManaIksiri");
    EXPECT_EQ(game.Text("txtMana"), "240 / 240");
    EXPECT_EQ(game.Text("txtManaIksiriMiktari"), "0");

    // With the cooldown cleared, only the empty stock can refuse the last potion.
    gm().potions->ResetCooldowns();
    gm().mana->mana = 0;
    game.Do("KullanManaIksiri");
    EXPECT_EQ(gm().mana->mana, 0);
}

TEST_F(SuppliesTest, AHealthPotionHealsTheGateAndTheHeroes) {
    game.saves().Set(keys::MeleeHeroLevel[0], 1);
    Open();
    game.Do("StartNextDay");
    game.Do("KullanCanIksiri");
    EXPECT_EQ(Stored(keys::canIksiriMiktari), 10);

    FriendlySwordsmanManager& hero = *gm().battle->meleeHeroes.at(0);
    hero.HasarAl(hero.AzamiCan / 2, UnitType::Untyped);
    game.Do("KullanCanIksiri");
    // A quarter of full health comes on top of the half that was left. The gate was whole and
    // stays at 1000; further down it gains a fifth, from 500 to 700.
    EXPECT_FLOAT_EQ(hero.Can, 0.75f * hero.AzamiCan);
    EXPECT_EQ(gm().gate->KapiCani, 1000);

    // The cooldown does not reach into the next battle.
    for (const char* action : {"LeaveBattle", "DonKoye", "StartNextDay"}) game.Do(action);
    gm().gate->KapiCani = 500;
    game.Do("KullanCanIksiri");
    EXPECT_EQ(gm().gate->KapiCani, 700);
    EXPECT_EQ(Stored(keys::canIksiriMiktari), 8);
}

TEST_F(SuppliesTest, TroopsCostCourageAndFiveMayBeOutBesideTheGarrison) {
    for (Troop troop : kMeleeTroops) game.saves().Set(InfoOf(troop).level, 40);
    Open();
    // Counted before any troop is sent, because the limit of five applies to the sent ones alone.
    const std::size_t garrison = gm().battle->FriendlyCharacterList.size();
    ASSERT_GE(garrison, 5u);
    game.Do("StartNextDay");
    for (const char* send : {"SpawnSwordsman", "SpawnSpearman", "SpawnJavelinman"}) game.Do(send);
    gm().courage->Gain(9.9f);
    game.Do("SpawnCavalry");
    // Two sends use up the courage at hand. The 9.9 gained afterwards shows as 9, cut off and not
    // rounded, and does not pay for the rider.
    EXPECT_EQ(gm().battle->FriendlyCharacterList.size(), garrison + 2);
    EXPECT_EQ(game.Text("txtCouragePointSolAlt"), "9 / 20");

    // Two troops are out, so three of these four sends succeed. The last is refused at the limit
    // and must leave the courage at 20.
    for (int send = 0; send < 4; ++send) {
        gm().courage->Gain(20);
        game.Do("SpawnCavalry");
    }
    EXPECT_EQ(gm().battle->FriendlyCharacterList.size(), garrison + 5);
    EXPECT_EQ(gm().courage->points(), 20);
}

TEST_F(SuppliesTest, APickUpIsTappedOrExpires) {
    Open();
    game.Do("StartNextDay");
    // Emptying the courage first leaves room for the 5 points of the pick-up.
    ASSERT_TRUE(gm().courage->TrySpend(20));
    const Vec3 spot{-116, 0, 0};
    gm().courage->DropLoot(spot);
    game.TapAt(Vec2(game.scene().camera->WorldToScreenPoint(spot + kUp)));
    EXPECT_NEAR(gm().courage->points(), 5, 0.3);
    EXPECT_EQ(game.TryFind("LootCouragePoint"), nullptr);

    gm().courage->DropLoot(spot);
    const Handle<Object> loot = game.Find("LootCouragePoint");
    game.Do("Pause");
    // Twenty seconds of pause must neither age the loot nor add courage. Its 15 seconds then run
    // out between 14.8 and 15.2.
    game.Wait(20);
    EXPECT_NEAR(gm().courage->points(), 5, 0.3);
    game.Do("Unpause");
    game.Wait(14.8);
    EXPECT_TRUE(loot);
    game.Wait(0.4);
    EXPECT_FALSE(loot);
}

TEST_F(SuppliesTest, TheSpeedIsBoughtOnceAndCarriesOverToTheNextBattle) {
    // The price is 500, so 499 is one short: the panel stays open with time stopped at 0, and
    // closing it brings back 1.5.
    game.saves().Set(keys::toplamGem, 499);
    Open();
    const auto scaleAfter = [this](std::initializer_list<const char*> actions) {
        for (const char* action : actions) game.Do(action);
        return game.scene().time().scale;
    };
    EXPECT_EQ(scaleAfter({"StartNextDay", "SetGameSpeed_x1_5"}), 1.5f);
    EXPECT_EQ(scaleAfter({"SetGameSpeed_x2", "SatinAlx3Hiz"}), 0);
    EXPECT_EQ(scaleAfter({"Vazgecx3HizUnlockPaneli"}), 1.5f);
    game.saves().Set(keys::toplamGem, 1000);
    // The purchase is sent twice but paid once, 1000 to 500.
    EXPECT_EQ(scaleAfter({"SetGameSpeed_x2", "SatinAlx3Hiz", "SatinAlx3Hiz"}), 2);
    EXPECT_EQ(Stored(keys::toplamGem), 500);
    EXPECT_TRUE(Stored(keys::x3HizAcikMi));
    EXPECT_EQ(scaleAfter({"Pause", "LeaveBattle"}), 1);
    EXPECT_EQ(scaleAfter({"DonKoye", "StartEndlessMode"}), 2);
}

}  // namespace
}  // namespace hm

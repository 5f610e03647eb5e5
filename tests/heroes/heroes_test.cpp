/*
 * Covers buying and upgrading heroes, their effect on other units, their place on the wall, a
 * whole battle and the showcase in the hall. Levels, items and purses are written to the saves
 * before the start, and purchases are then made through named actions. Melee heroes take the
 * indices 0 to 5 and ranged heroes follow from 6, while the action names count from 1 within each
 * kind. UnlockRangedHero_6 is therefore hero 11.
 */
#include <climits>
#include <set>

#include "battle/battle_state.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "castle/stance_table.h"
#include "hall_fixture.h"
#include "heroes/hero_roster.h"
#include "heroes/heroes_hall.h"
#include "platform/animation/animator.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/world.h"

namespace hm {
namespace {

class HeroesTest : public HallFixture {
protected:
    // Looks the hero up anew on each call, so no reference to a fallen hero is kept. He must be on
    // the field, since an empty lookup cannot be dereferenced.
    FriendlySwordsmanManager& DarkKnight() {
        return dynamic_cast<FriendlySwordsmanManager&>(*gm().heroes->BulAitOlduguHeroyu(0));
    }
};

TEST_F(HeroesTest, NothingIsSoldOutOfTurnOrBeyondThePurse) {
    game.saves().Set(keys::toplamGem, 249);
    game.saves().Set(keys::MeleeHeroLevel[0], 9);
    // The highest level an int can hold. The price must come out as too high for the purse and not
    // wrap round to something affordable.
    game.saves().Set(keys::MeleeHeroLevel[1], INT_MAX);
    game.Start();
    // Hero 0 is already owned and hero 2 is not, so neither action is a valid purchase, and
    // neither may send the player to the shop.
    game.Do("UnlockMeleeHero_1");
    game.Do("UpgradeMeleeHero_3");
    EXPECT_FALSE(game.IsShown("pnlShopaGitHeroUpgrade"));
    game.Do("UpgradeMeleeHero_2");
    EXPECT_TRUE(game.IsShown("pnlShopaGitHeroUpgrade"));
    game.Do("UnlockRangedHero_6");
    EXPECT_TRUE(game.IsShown("pnlShopaGitHeroUnlock"));

    EXPECT_EQ(Gems(), 249);
    EXPECT_EQ(gm().heroes->LevelOf(0), 9);
    EXPECT_FALSE(gm().heroes->Owns(2) || gm().heroes->Owns(11));
}

TEST_F(HeroesTest, AnUnlockedHeroWearsWhatWasStoredAndAnUpgradeHealsIt) {
    const Item& armour = *items().Find(IdOf(ItemClass::Warrior, ItemType::Chest));
    game.saves().Set(keys::HeroItem[1], armour.ItemID);
    game.saves().Set(keys::toplamGem, 200);
    game.Start();
    game.Do("UnlockMeleeHero_1");
    const float health = DarkKnight().base().health + static_cast<float>(armour.HealthPoint);
    EXPECT_EQ(DarkKnight().Can, health);

    // Wounds him first, so the upgrade has to restore full health and not just add its 80 points
    // to the 30 left.
    DarkKnight().Can = 30;
    game.Do("UpgradeMeleeHero_1");
    EXPECT_EQ(DarkKnight().Can, health + 80);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(HeroesTest, TheGladiatorAddsToTheSwordsmensStanceBonus) {
    game.saves().Set(keys::toplamGem, 200);
    game.saves().Set(keys::swordsmanLevel, 20);
    const int aggressive = 2;
    game.saves().Set(kStances[aggressive].bought, 1);
    game.saves().Set(keys::seciliCastleStanceIndeksi, aggressive);
    // The stance bonus is a percentage, turned into a factor here. It must be above 1, because
    // with a factor of 1 adding and multiplying the gladiator's bonus would give the same damage.
    const float stance = 1 + 0.01f * static_cast<float>(kStances[aggressive].bonuses.CastleSwordsmanAttack);
    ASSERT_GT(stance, 1);
    game.Start();
    const FriendlySwordsmanManager& swordsman = *gm().battle->FriendlyCharacterList.at(0);
    // Divides the stance out to get the bare damage. The bonuses have to add up: a stance of 1.2
    // with 0.05 gives 1.25, where multiplying would give 1.26.
    const float plain = swordsman.karakterHasari / stance;
    game.Do("UnlockMeleeHero_3");
    EXPECT_FLOAT_EQ(swordsman.karakterHasari, plain * (stance + 0.05f));
    game.Do("UpgradeMeleeHero_3");
    EXPECT_FLOAT_EQ(swordsman.karakterHasari, plain * (stance + 0.06f));
}

TEST_F(HeroesTest, RangedHeroesFollowTheWall) {
    game.saves().Set(keys::RangedHeroLevel[3], 1);
    // One upgrade from here changes the wall's stage from 0 to 1. Hero 9 is the fourth ranged
    // hero, so he stands at place 3 in both stages.
    game.saves().Set(keys::wallSeviyeIndeksi, 14);
    game.saves().Set(keys::toplamAltin, 5000);
    game.Start();
    const auto& world = SharedAssets().Get<WorldLayout>();
    EXPECT_EQ(gm().heroes->BulAitOlduguHeroyu(9)->position(), world.OnWall("wall_heroes", 3, 0).position);
    game.Do("UpgradeWall");
    EXPECT_EQ(gm().heroes->BulAitOlduguHeroyu(9)->position(), world.OnWall("wall_heroes", 3, 1).position);
}

TEST_F(HeroesTest, AllTwelveFightAndTheFallenComeBackAsTheyWere) {
    for (int hero = 0; hero < kHeroCount; ++hero) game.saves().Set(HeroLevelKey(hero), 2);
    game.saves().Set(keys::HeroItem[1], IdOf(ItemClass::Warrior, ItemType::Chest));
    game.saves().Set(keys::oyunZorlugu, 6.f);
    game.Start();
    const float health = DarkKnight().Can;
    std::set<int> attackers;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // Listens for all three kinds of attack on each hero, so the loop need not know how he
        // fights. The index is captured by value because it changes with the loop.
        for (const char* event : {"MeleeAttackEvent", "RangedAttackEvent", "MageAttackEvent"}) {
            gm().heroes->BulAitOlduguHeroyu(hero)->Anim->OnEvent(event, [&attackers, hero] { attackers.insert(hero); });
        }
    }
    game.Tap("SwitchToBattleMode");
    game.Wait(2);
    game.Tap("StartNextDay");
    EXPECT_TRUE(game.WaitUntil([&] { return attackers.size() == kHeroCount; }, 120)) << attackers.size();

    // He may have fallen already, and then there is no unit to strike. Otherwise the blow makes
    // sure that at least one hero has to come back.
    if (gm().heroes->BulAitOlduguHeroyu(0)) DarkKnight().HasarAl(1e6f, UnitType::Untyped);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("pnlVictory") || game.IsShown("pnlDefeat"); }, 600));
    game.Do("DonKoye");
    game.Wait(2);
    EXPECT_EQ(gm().battle->meleeHeroes.size() + gm().battle->rangedHeroes.size(), kHeroCount);
    // Equal to the health read after the start, so his level and the stored armour were applied
    // again on his return.
    EXPECT_EQ(DarkKnight().Can, health);
}

TEST_F(HeroesTest, TheShowcaseTurnsWithADragAndLeavesWithTheHall) {
    game.Start();
    EnterHall();
    game.Tap("OpenPreviousHeroPanel");
    // Going back from the first hero wraps round to the last.
    EXPECT_EQ(game.Text("txtHeroName"), "Warlock");
    const Quat facing = gm().heroesHall->gosterilenHero()->rotation();
    game.DragBetween({560, 480}, {720, 480});
    EXPECT_GT(Angle(gm().heroesHall->gosterilenHero()->rotation(), facing), 20);

    game.Do("AcTalentEkrani");
    // The hall has been left for the talent screen by now, so changing the hero must not bring a
    // figure back.
    game.Do("OpenNextHeroPanel");
    EXPECT_EQ(game.TryFind("gosterilenHero"), nullptr);
}

}  // namespace
}  // namespace hm
